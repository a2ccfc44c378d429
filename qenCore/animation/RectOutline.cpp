/*
 * Submits one quad per edge each time the node is drawn, using the node's transform, so the line
 * is one unit thick in the node's own space and scales with it.
 */
#include "qenCore/animation/RectOutline.h"

#include "engine/2d/NodeFactory.h"
#include "engine/renderer/QuadBuilder.h"
#include "engine/renderer/Renderer.h"

namespace cc {

RectOutline* RectOutline::create(const engine::Color4F& color)
{
    return engine::autoreleasedIfInitialised(new RectOutline(), [&](RectOutline* outline) {
        outline->_lineColor = color;
        return outline->init();
    });
}

void RectOutline::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t)
{
    // An empty rectangle draws nothing, so setting one hides the outline.
    if (!renderer || _rect.size.width <= 0.f || _rect.size.height <= 0.f)
        return;
    const float x = _rect.origin.x, y = _rect.origin.y;
    const float w = _rect.size.width, h = _rect.size.height;
    // The far edges are pulled in by 1 to stay inside: x 10, w 100 puts the right edge at 109.
    const engine::Rect edges[4] = {
        {x, y, w, 1.f}, {x, y + h - 1.f, w, 1.f}, {x, y, 1.f, h}, {x + w - 1.f, y, 1.f, h}};
    const engine::Color4B color(_lineColor);
    engine::QuadTexCoords uv;
    for (const engine::Rect& edge : edges) {
        engine::QuadCommand command;
        engine::setQuadCorners(command, transform, edge, uv, engine::quadColor(color.rgb(), color.a, true));
        command.node = this;
        renderer->drawQuad(command);
    }
}

} // namespace cc
