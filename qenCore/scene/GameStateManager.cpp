/*
 * Maps state numbers to scene factories and hands the scene they build to the director, either as
 * its first scene or as a replacement.
 */
#include "qenCore/scene/GameStateManager.h"

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

namespace cc {

void GameStateManager::regiterGameState(int state, SceneFactory factory)
{
    _factories[state] = std::move(factory);
}

bool GameStateManager::setGameState(int state, bool runFirst, const SceneWrap& wrap)
{
    const auto found = _factories.find(state);
    // An empty std::function can be stored too, and calling it would throw, so it counts as
    // unregistered.
    if (found == _factories.end() || !found->second) {
        return false;
    }
    engine::Scene* scene = found->second();
    if (scene == nullptr) {
        return false;
    }
    engine::Director& director = engine::Director::getInstance();
    if (runFirst) {
        director.runWithScene(scene);
        return true;
    }
    // A wrap that returns null cancels the switch.
    engine::Scene* shown = wrap ? wrap(scene) : scene;
    if (shown == nullptr) {
        return false;
    }
    director.replaceScene(shown);
    return true;
}

} // namespace cc
