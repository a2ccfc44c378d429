#pragma once

#include "qenCore/base/SingletonT.h"

#include <functional>

namespace qen {

// Tells the framework which classes to build. So far: the scenes of the game states.
class RuntimeConfigManager : public cc::SingletonT<RuntimeConfigManager> {
public:
    // The game states of the scene registry.
    enum GameState : int {
        kStateCover = 2,
        kStateMap = 3,
        kStateEventMap = 4,
        kStateLevel = 5,
        kStateLoading = 6,
        kStateTower = 7,
    };

    // Fills the scene registry: states 2 to 7, each creating its scene.
    void registerScenes();
    // Switches to the loading scene (state 6) and hands it `next`, which it calls 1.0 s
    // after it starts; `next` normally switches to the real target. An empty `next` leaves
    // the player on the loading scene.
    void enterToNextScene(std::function<void()> next);

private:
    friend class cc::SingletonT<RuntimeConfigManager>;
    RuntimeConfigManager() = default;
};

} // namespace qen
