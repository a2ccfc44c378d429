#pragma once

#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerCustom.h"

#include <string>

// A sprite drawn through the built-in blur shader. Uniforms: "resolution" (the texture's size
// in pixels, set when the program is built), "blurRadius" and "sampleNum". Per fragment, with
// r = blurRadius and step = r / sampleNum, the shader takes the weighted mean of the texels at
// offsets (x, y) for x and y from -r while below r by step, each weighted
// (r - |x|) x (r - |y|); with r <= 0 or sampleNum <= 1 it takes the plain texel. The result is
// multiplied by the vertex colour. The program is built again when the renderer is recreated
// ("event_renderer_recreated").
class SpriteBlur : public engine::Sprite {
public:
    // The radius and sample number of a blur created from an image file alone: those of the
    // form manager's blurred backdrop.
    static constexpr float kDefaultRadius = 16.f;
    static constexpr float kDefaultSampleNumber = 4.f;

    // The picture of `sprite` (its texture and rectangle); null without one.
    static SpriteBlur* create(engine::Sprite* sprite, float radius, float sampleNumber);
    static SpriteBlur* createWithTexture(engine::Texture2D* texture, float radius, float sampleNumber);
    static SpriteBlur* create(const std::string& imageFile);

    // Each stores the value and sets its uniform at once.
    void setBlurRadius(float radius);
    void setBlurSampleNum(float sampleNumber);
    float getBlurRadius() const { return _blurRadius; }
    float getBlurSampleNum() const { return _blurSampleNumber; }

    // The built-in fragment shader's source.
    static const char* fragmentSource();

    void onEnter() override;
    void onExit() override;

protected:
    SpriteBlur() = default;

private:
    static SpriteBlur* build(engine::Texture2D* texture, const engine::Rect& rect, float radius, float sampleNumber);
    // Builds the program and its own state with the current uniform values.
    void initGLProgram();

    float _blurRadius = 0.f;
    float _blurSampleNumber = 0.f;
    engine::RefPtr<engine::EventListenerCustom> _rendererListener;
};
