#pragma once

#include "qenCore/base/SingletonT.h"

#include <functional>
#include <map>

namespace engine {
class Scene;
}

namespace cc {

// The registry of the game's scenes by game state number, and the scene switch.
class GameStateManager : public SingletonT<GameStateManager> {
public:
    // Makes a new scene, or null when it cannot be made.
    using SceneFactory = std::function<engine::Scene*()>;
    // Takes the new scene and gives the scene to show.
    using SceneWrap = std::function<engine::Scene*(engine::Scene*)>;

    // Stores or replaces the factory of `state`.
    void regiterGameState(int state, SceneFactory factory);
    bool isGameStateRegistered(int state) const { return _factories.count(state) != 0; }

    // Switches to the scene of `state`: a state without a factory, or a factory that gives
    // no scene, leaves the running scene in place. With `runFirst` the scene runs as the
    // director's first scene; otherwise it replaces the running scene, passed through
    // `wrap` first when one is given. Returns whether a switch was asked of the director.
    bool setGameState(int state, bool runFirst = false, const SceneWrap& wrap = nullptr);

private:
    friend class SingletonT<GameStateManager>;
    GameStateManager() = default;

    std::map<int, SceneFactory> _factories;
};

} // namespace cc
