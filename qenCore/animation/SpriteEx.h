#pragma once

#include "engine/2d/Sprite.h"
#include "qenCore/base/CreateT.h"

#include <string>

namespace cc {

// The sprite the frame-clip player draws with: a sprite that takes its texture together with
// an optional fragment shader of the game's own, and that tests its own visibility when a
// camera other than the default one draws it.
class SpriteEx : public CreateT<SpriteEx, engine::Sprite> {
public:
    // The key the 2 × 2 white picture is cached under in the texture cache.
    static constexpr const char* kWhiteImageKey = "/qen_2x2_white_image";
    // The 2 × 2 white texture, made once from raw bytes and kept in the texture cache.
    static engine::Texture2D* getWhiteTexture();

    // Shows `texture` (the white picture when null). An empty shader name draws with the
    // engine's position-texture-colour program without model-view matrix; another name gives
    // the sprite its own program state of that fragment shader (kept while the name stays
    // the same, so uniform values set on it survive). The blend function follows the texture.
    void setTextureWithCustomGLShader(engine::Texture2D* texture, const std::string& shaderName);
    const std::string& getCustomShaderName() const { return _shaderName; }

    // Draws nothing without a texture. For a camera other than the default one, draws only
    // when the projected centre, grown by the projected half extents, meets the visible area.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

private:
    friend class CreateSimpleT<SpriteEx, engine::Sprite>;
    SpriteEx() = default;

    bool isInViewOfVisitingCamera(const engine::Mat4& transform) const;

    std::string _shaderName;
    bool _hasShaderState = false;
};

} // namespace cc
