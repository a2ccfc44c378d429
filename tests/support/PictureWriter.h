#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"

#include <string>

namespace testsupport {

// Pictures built in code for rendering tests. Colours are straight (not premultiplied).

// A picture of one colour.
engine::RefPtr<engine::Image> solidImage(int width, int height, const engine::Color4B& color);
// A picture split in four quadrants: top-left, top-right, bottom-left, bottom-right
// (as seen on screen, the image's first row at the top).
engine::RefPtr<engine::Image> quadrantImage(int width, int height, const engine::Color4B& topLeft,
                                            const engine::Color4B& topRight, const engine::Color4B& bottomLeft,
                                            const engine::Color4B& bottomRight);
engine::RefPtr<engine::Texture2D> textureOf(engine::Image* image);
// The PNG file bytes of a picture, written by the engine's own encoder.
std::string pngBytes(const engine::Image& image);

} // namespace testsupport
