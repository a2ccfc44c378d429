/*
 * Registers scene factories for a few state numbers and checks which scene the director runs after
 * setGameState. The request runs the state's factory, passes the new scene through an optional
 * wrap function and hands the result to the director. The tests step a frame before they read the
 * running scene.
 */
#include "qenCore/scene/GameStateManager.h"

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

// The states this test registers; others stay unregistered for every test of the program.
constexpr int kStateA = 102;
// Two ways to have no scene: kStateNull has a factory that returns null, kStateEmpty is registered
// with an empty function.
constexpr int kStateNull = 103;
constexpr int kStateEmpty = 104;

class GameStateManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        first = engine::Scene::create();
        director().runWithScene(first);
        director().stepFrame();
        // The manager is a singleton and keeps this lambda, with its captured fixture pointer,
        // beyond the test. Registering again in SetUp points the state at the current fixture
        // before any test uses it.
        states.regiterGameState(kStateA, [this] {
            ++made;
            madeScene = engine::Scene::create();
            return madeScene;
        });
        states.regiterGameState(kStateNull, [] { return static_cast<engine::Scene*>(nullptr); });
        states.regiterGameState(kStateEmpty, nullptr);
    }

    cc::GameStateManager& states = cc::GameStateManager::getInstance();
    engine::Scene* first = nullptr;
    engine::Scene* madeScene = nullptr;
    int made = 0;
};

TEST_F(GameStateManagerTest, StatesWithoutASceneLeaveTheRunningScene)
{
    for (int state : {0, 1, 8, kStateNull, kStateEmpty}) {
        EXPECT_FALSE(states.setGameState(state, false, nullptr)) << state;
        director().stepFrame();
        EXPECT_EQ(director().getRunningScene(), first) << state;
    }
    int wrapped = 0;
    EXPECT_FALSE(states.setGameState(kStateNull, false, [&](engine::Scene* scene) {
        ++wrapped;
        return scene;
    }));
    EXPECT_EQ(wrapped, 0) << "no scene, nothing to wrap";
    // Here the factory does give a scene, but a wrap that returns null must still refuse the
    // change.
    EXPECT_FALSE(states.setGameState(kStateA, false, [](engine::Scene*) { return static_cast<engine::Scene*>(nullptr); }));
    director().stepFrame();
    EXPECT_EQ(director().getRunningScene(), first) << "a wrap that gives no scene";
}

TEST_F(GameStateManagerTest, ReplacesTheRunningSceneWithTheWrappedScene)
{
    engine::Scene* shown = engine::Scene::create();
    engine::Scene* handed = nullptr;
    EXPECT_TRUE(states.setGameState(kStateA, false, [&](engine::Scene* scene) {
        handed = scene;
        return shown;
    }));
    director().stepFrame();
    EXPECT_EQ(made, 1);
    // The wrap receives the scene the factory made, while the director runs the one the wrap
    // returned.
    EXPECT_EQ(handed, madeScene);
    EXPECT_EQ(director().getRunningScene(), shown);

    EXPECT_TRUE(states.setGameState(kStateA));
    director().stepFrame();
    EXPECT_EQ(director().getRunningScene(), madeScene) << "no wrap: the scene itself";
    EXPECT_EQ(director().getSceneStackSize(), 1u) << "replaced, not pushed";
}

TEST_F(GameStateManagerTest, RegisteringAgainReplacesTheFactory)
{
    engine::Scene* other = nullptr;
    states.regiterGameState(kStateA, [&] { return other = engine::Scene::create(); });
    ASSERT_TRUE(states.setGameState(kStateA));
    director().stepFrame();
    // The fixture's factory counts its runs, so 0 shows that the replaced one was not called as
    // well.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(director().getRunningScene(), other);
}

TEST_F(GameStateManagerTest, RunFirstStartsTheDirector)
{
    // SetUp already started a scene; the reset returns the director to its unstarted state, which
    // the run-first argument is meant for.
    director().reset();
    ASSERT_TRUE(states.setGameState(kStateA, true, nullptr));
    director().stepFrame();
    EXPECT_EQ(director().getRunningScene(), madeScene);
}

} // namespace
