#pragma once

#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"

#include <functional>
#include <string>

namespace engine {
namespace screen {

// The running scene drawn now by a pixel renderer into an upright picture of the view's
// frame size (the visible size, one pixel per point, without a view). Null when no scene
// runs.
RefPtr<Image> captureRunningScene();

// At the start of the next frame (through the main-thread queue): captures the running
// scene and writes it as PNG under `fileName` in the writable folder, then calls
// `callback` with whether that worked and the full path written (empty on failure).
void captureScreen(std::function<void(bool, const std::string&)> callback, const std::string& fileName);

} // namespace screen
} // namespace engine
