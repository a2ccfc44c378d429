#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/renderer/PixelRenderer.h"

namespace engine {
class Node;
}

namespace testsupport {

// Draws a node tree into a small frame with the pixel renderer (1 pixel per point, black
// background) and reads pixels back at world points (x right, y up).
class RenderProbe {
public:
    RenderProbe(int width, int height);

    // Clears the frame and visits `root` as if it were the scene.
    void render(engine::Node* root);
    // The premultiplied pixel covering world point (x, y); transparent outside the frame.
    engine::Color4B at(int x, int y) const;
    // The smallest world rectangle holding every pixel whose red, green or blue exceeds
    // `threshold`; empty when there is none.
    engine::Rect inkBounds(int threshold = 64) const;

    engine::PixelRenderer& renderer() { return _renderer; }

private:
    engine::PixelRenderer _renderer;
};

} // namespace testsupport
