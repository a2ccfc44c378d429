/*
 * Maps the numbered game states to functions that create their scenes, and routes scene changes
 * through the loading scene. registerScenes registers the loading state that enterToNextScene
 * switches to, so it has to run first.
 */
#include "app/RuntimeConfigManager.h"

#include "app/scenes/CoverScene.h"
#include "app/scenes/EventScene.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/TowerScene.h"
#include "qenCore/scene/GameStateManager.h"

namespace qen {

void RuntimeConfigManager::registerScenes()
{
    cc::GameStateManager& states = cc::GameStateManager::getInstance();
    states.regiterGameState(kStateCover, [] { return CoverScene::create(); });
    states.regiterGameState(kStateMap, [] { return MainScene::create(); });
    states.regiterGameState(kStateEventMap, [] { return EventScene::create(); });
    states.regiterGameState(kStateLevel, [] { return GameScene::create(); });
    states.regiterGameState(kStateLoading, [] { return LoadingScene::create(); });
    states.regiterGameState(kStateTower, [] { return TowerScene::create(); });
}

void RuntimeConfigManager::enterToNextScene(std::function<void()> next)
{
    // The continuation is captured by value, so the closure keeps its own copy after this method
    // returns.
    cc::GameStateManager::getInstance().setGameState(kStateLoading, false, [next](engine::Scene* scene) {
        // A scene of another type passes through unchanged and never gets the continuation.
        if (auto* loading = dynamic_cast<LoadingScene*>(scene)) {
            loading->setNext(next);
        }
        return scene;
    });
}

} // namespace qen
