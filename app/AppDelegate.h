#pragma once

#include "engine/base/Application.h"
#include "engine/math/Size.h"

namespace qen {

// The game's application: sets up the view and the first scene when the engine has
// launched, and pauses and resumes the frame loop with the application.
class AppDelegate : public engine::Application {
public:
    static constexpr const char* kWindowTitle = "Valdrenkeep";
    // The window made when the platform brings no view (desktop builds).
    static constexpr float kWindowWidth = 480.f;
    static constexpr float kWindowHeight = 854.f;
    // The design resolution of every screen.
    static constexpr float kDesignWidth = 720.f;
    static constexpr float kDesignHeight = 1280.f;

    AppDelegate() = default;

    // Red, green, blue and alpha 8 bits, depth 24, stencil 8, no multisampling.
    void initGLContextAttrs() override;
    // Classifies the screen, sets the design resolution by its type and a 1/60 s frame,
    // installs the deciphering file reader and runs the preload scene.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, then runs the road gifts' expiry check.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, then asks the screens to refresh the tower and the energy.
    void applicationWillEnterForeground() override;
};

} // namespace qen
