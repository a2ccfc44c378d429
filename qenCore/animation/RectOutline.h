#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"

namespace cc {

// A debug outline: the edges of one rectangle of its own space, drawn as four one-point-wide
// solid quads. The players show their collision and attack boxes and custom zones with it.
class RectOutline : public engine::Node {
public:
    static RectOutline* create(const engine::Color4F& color);

    void setRect(const engine::Rect& rect) { _rect = rect; }
    const engine::Rect& getRect() const { return _rect; }
    void setLineColor(const engine::Color4F& color) { _lineColor = color; }
    const engine::Color4F& getLineColor() const { return _lineColor; }

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

private:
    RectOutline() = default;

    engine::Rect _rect;
    engine::Color4F _lineColor;
};

} // namespace cc
