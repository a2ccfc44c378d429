/*
 * Runs the loading scene frame by frame and checks when it calls the continuation it was given. A
 * plain scene runs first, then enterToNextScene requests the loading scene, which is running after
 * the next frame. Frame counts stand in for time, at 60 frames per second.
 */
#include "app/scenes/LoadingScene.h"

#include "app/scenes/MainScene.h"
#include "engine/platform/Random.h"
#include "qenCore/scene/GameStateManager.h"
#include "tests/app/AppTest.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using LoadingSceneTest = testsupport::AppTest;

TEST_F(LoadingSceneTest, CallsTheContinuationOnceAfterOneSecond)
{
    runFirst(engine::Scene::create());
    int calls = 0;
    qen::RuntimeConfigManager::getInstance().enterToNextScene([&] { ++calls; });
    director().stepFrame();
    qen::LoadingScene* loading = running<qen::LoadingScene>();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->getNext()) << "the wrap hands the continuation over";
    EXPECT_NE(cc::UIManager::getInstance().getFormByName("zhuanchang", 0), nullptr);

    // 1.0 s is 60 frames of 1/60 s; the action steps from the frame after the scene starts.
    director().runFrames(58);
    EXPECT_EQ(calls, 0);
    // Together with the frame that started the scene, 59 frames have passed without a call. Two
    // more bring the total to 61, and the call must have come by then.
    director().runFrames(2);
    EXPECT_EQ(calls, 1);
    // Two more seconds show that the action does not repeat.
    director().runFrames(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingSceneTest, TheContinuationSwitchesToItsTarget)
{
    runFirst(engine::Scene::create());
    qen::RuntimeConfigManager::getInstance().enterToNextScene([] {
        cc::GameStateManager::getInstance().setGameState(qen::RuntimeConfigManager::kStateMap, false, nullptr);
    });
    // The call comes within 61 frames of the request, as tested above, which leaves two frames for
    // the change to the map scene.
    director().runFrames(63);
    EXPECT_NE(running<qen::MainScene>(), nullptr);
    EXPECT_NE(cc::UIManager::getInstance().getFormByName("map", 0), nullptr);
}

TEST_F(LoadingSceneTest, AnEmptyContinuationStaysOnTheLoadingScene)
{
    runFirst(engine::Scene::create());
    qen::RuntimeConfigManager::getInstance().enterToNextScene(nullptr);
    // Five seconds, well past the delay of one second, so an empty continuation has been reached
    // and skipped.
    director().runFrames(300);
    EXPECT_NE(running<qen::LoadingScene>(), nullptr);
}

TEST_F(LoadingSceneTest, ShowsOneOfTheFourTips)
{
    std::set<std::string> shown;
    // Fixed seeds make the draws repeatable. Comparing sets demands that every tip turns up within
    // 40 scenes and that no other text does.
    for (long seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        qen::LoadingScene* scene = qen::LoadingScene::create();
        ASSERT_NE(scene, nullptr);
        shown.insert(scene->getShownTip());
    }
    EXPECT_EQ(shown, std::set<std::string>(qen::LoadingScene::kTips.begin(), qen::LoadingScene::kTips.end()));
    EXPECT_EQ(std::string(qen::LoadingScene::kTips[0]), "Tips:  Any coins or bundle purchase will remove ads...");
}

} // namespace
