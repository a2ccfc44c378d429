#pragma once

#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace engine {

// A plain container the size of the visible area, positioned by its lower-left corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

// A layer filled with one colour (the node's colour and opacity).
class LayerColor : public Layer {
public:
    // Transparent black, the visible size.
    static LayerColor* create();
    // Colour and opacity from `color`, the visible size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    // Straight-alpha blending by default.
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LayerColor() = default;

    BlendFunc _blendFunc = BlendFunc::alphaNonPremultiplied();
};

} // namespace engine
