#pragma once

#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "engine/scene/Node.h"

#include <string>
#include <utility>
#include <vector>

namespace cc {

// A dark overlay with lights cut into it. Every 0.1 s the layer's render texture (its only
// visible child) is cleared to opaque black and the light sprites are drawn into it with a
// blend that removes darkness where the light is (destination x (1 - light alpha)). Lights follow
// nodes, stand at fixed points, or fade out by shrinking. A flicker value swinging between -1
// and 1 in steps of 0.05 grows and shrinks the node and fixed lights.
class LayerLightShadow : public engine::Node {
public:
    static constexpr float kUpdateInterval = 0.1f;
    static constexpr float kFlickerStep = 0.05f;
    // A node's light is drawn this far above the node.
    static constexpr float kNodeLightRise = 80.f;

    // Null when a side of the size is not positive.
    static LayerLightShadow* create(const engine::Size& size, const std::string& lightImage);

    // A light that follows the node (drawn at its position + (0, 80), scale (18 + f, 20 + f)).
    // A node already lit keeps its light.
    void addNodeLight(engine::Node* node);
    void removeNodeLight(engine::Node* node);
    // A light at a point (scale (5 + f, 9 + f)); a key already used moves its light.
    void addFixedLight(int key, const engine::Vec2& position);
    void removeFixedLight(int key);
    // A light at a world point (shifted by the game camera's offset) that shrinks by
    // `fadeStep` per update and goes away once its scale reaches 0.
    void addFadeLight(const engine::Vec2& position, float scale, float fadeStep);

    // One update now: flicker, then the darkness drawn again.
    void refresh();

    float getFlicker() const { return _flicker; }
    std::size_t getNodeLightCount() const { return _nodeLights.size(); }
    std::size_t getFixedLightCount() const { return _fixedLights.size(); }
    std::size_t getFadeLightCount() const { return _fadeLights.size(); }
    engine::RenderTexture* getRenderTexture() const { return _darkness.get(); }
    // The blend the lights are drawn with.
    static engine::BlendFunc lightBlend();

protected:
    LayerLightShadow() = default;
    bool initWithSize(const engine::Size& size, const std::string& lightImage);

private:
    struct FixedLight {
        int key;
        engine::Vec2 position;
        engine::RefPtr<engine::Sprite> sprite;
    };
    struct FadeLight {
        engine::Vec2 position;
        float scale;
        float fadeStep;
        engine::RefPtr<engine::Sprite> sprite;
    };

    engine::Sprite* makeLight() const;
    void drawLight(engine::Sprite* light, const engine::Vec2& position, float scaleX, float scaleY);
    void dropFadeLight(engine::Sprite* light);

    std::string _lightImage;
    engine::RefPtr<engine::RenderTexture> _darkness;
    // Kept in the order they were added, so every redraw draws them in the same order.
    std::vector<std::pair<engine::RefPtr<engine::Node>, engine::RefPtr<engine::Sprite>>> _nodeLights;
    std::vector<FixedLight> _fixedLights;
    std::vector<FadeLight> _fadeLights;
    float _flicker = 0.f;
    float _flickerStep = kFlickerStep;
};

} // namespace cc
