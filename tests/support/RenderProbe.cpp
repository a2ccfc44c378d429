/*
 * Renders a node tree straight through the pixel renderer, without a director, and answers
 * questions about the resulting frame. Call render first, since the read methods look at the last
 * frame drawn.
 */
#include "tests/support/RenderProbe.h"

#include "engine/math/Mat4.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace testsupport {

RenderProbe::RenderProbe(int width, int height) : _renderer(width, height)
{
}

void RenderProbe::render(engine::Node* root)
{
    _renderer.beginFrame();
    root->visit(&_renderer, engine::Mat4::identity(), engine::kVisitTransformDirty);
    _renderer.endFrame();
}

// World y grows upwards while frame rows count from the top, so in a frame 50 high y = 0 reads row
// 49.
engine::Color4B RenderProbe::at(int x, int y) const
{
    return _renderer.getFrame()->getPixel(x, _renderer.getFrameHeight() - 1 - y);
}

engine::Rect RenderProbe::inkBounds(int threshold) const
{
    // The bounds start inside out, so the first bright pixel sets all four and maxX stays -1 when
    // there is none.
    int minX = _renderer.getFrameWidth(), minY = _renderer.getFrameHeight(), maxX = -1, maxY = -1;
    for (int y = 0; y < _renderer.getFrameHeight(); ++y)
        for (int x = 0; x < _renderer.getFrameWidth(); ++x) {
            const engine::Color4B c = at(x, y);
            if (std::max({c.r, c.g, c.b}) > threshold) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    if (maxX < 0)
        return engine::Rect();
    // The maxima are inclusive, hence the + 1: one lit pixel at (3, 4) gives a 1 x 1 rectangle
    // there.
    return engine::Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                        static_cast<float>(maxY - minY + 1));
}

} // namespace testsupport
