#pragma once

#include "app/desktop/DesktopOptions.h"

#include <memory>

namespace engine {
class Application;
class PixelRenderer;
} // namespace engine

namespace qen {

// Runs an application on the desktop: the view's frame drawn by the pixel renderer, shown
// in an SDL2 window (streamed into a texture every frame), the mouse as touch 0 in frame
// pixels, Escape as the back key, minimising as entering the background, and frames stepped at the director's interval from the
// real clock — the only place in the program that reads one. Headless (`--frames N`), it
// steps N frames back to back without opening a window.
class DesktopRunner {
public:
    // The most frames stepped at once to catch up with the clock; a longer stall is
    // dropped rather than replayed.
    static constexpr int kMaxCatchUpFrames = 5;

    explicit DesktopRunner(DesktopOptions options);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Launches the application and runs it; returns the process exit code.
    int run(engine::Application& application);

private:
    bool launch(engine::Application& application);
    int runHeadless();
    int runWindow(engine::Application& application);
    bool writeScreenshot() const;

    DesktopOptions _options;
    std::unique_ptr<engine::PixelRenderer> _renderer;
};

} // namespace qen
