#pragma once

#include "engine/base/Application.h"
#include "engine/math/Color.h"

namespace engine {
class Scene;
}

namespace qen {

// What the desktop program shows until the game's start-up exists: a colour layer with the
// game's name, on a design resolution equal to the frame.
class PlaceholderApplication : public engine::Application {
public:
    static constexpr engine::Color4B kBackground{32, 96, 160, 255};
    static constexpr const char* kTitle = "Qen Match-3";

    bool applicationDidFinishLaunching() override;

    // The placeholder's first scene, sized to the director's visible area.
    static engine::Scene* createFirstScene();
};

} // namespace qen
