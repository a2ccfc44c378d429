/*
 * Drives a scene through injected keys and checks what reaches the recording shell. A case builds
 * a scene, lets it enter, sets the lock flag, sends a key and steps one frame before reading the
 * calls. The shell's call list is emptied by reading it, so consecutive checks see separate key
 * events.
 */
#include "app/BackKeyListener.h"

#include "app/scenes/GameScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/TowerScene.h"
#include "engine/input/EventKeyboard.h"
#include "tests/app/AppTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using BackKeyListenerTest = testsupport::AppTest;
using Quits = std::vector<std::string>;

TEST_F(BackKeyListenerTest, VariantsOfTheScenes)
{
    struct Case {
        const char* scene;
        std::function<engine::Scene*()> create;
        bool backLocked;
        Quits expected;
    };
    const Case cases[] = {
        {"map", [] { return qen::MainScene::create(); }, false, {"onQuit()"}},
        {"tower", [] { return qen::TowerScene::create(); }, false, {"onQuit()"}},
        {"map, key consumed", [] { return qen::MainScene::create(); }, true, {}},
        {"tower, key consumed", [] { return qen::TowerScene::create(); }, true, {}},
        {"game", [] { return qen::GameScene::create(); }, false, {}},
        {"game, key consumed", [] { return qen::GameScene::create(); }, true, {}},
    };
    // The cases share one fixture, so the director is reset before runFirst starts the next scene.
    for (const Case& c : cases) {
        director().reset();
        runFirst(c.create());
        qen::CommonTools::getInstance().backLocked = c.backLocked;
        // Discards calls recorded while the scene entered, so the next read covers the back key
        // alone.
        shell.takeCalls();

        director().getInputQueue()->injectKey(engine::EventKeyboard::KeyCode::KEY_BACK);
        director().stepFrame();
        EXPECT_EQ(shell.takeCalls(), c.expected) << c.scene;

        // The lock flag is unchanged here. In the unlocked map and tower cases this shows that the
        // quit depends on the key code.
        director().getInputQueue()->injectKey(engine::EventKeyboard::KeyCode::KEY_MENU);
        director().stepFrame();
        EXPECT_EQ(shell.takeCalls(), Quits{}) << c.scene << ": another key";
    }
}

TEST_F(BackKeyListenerTest, OnlyTheReleaseCounts)
{
    runFirst(qen::MainScene::create());
    director().getInputQueue()->queueKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    director().stepFrame();
    EXPECT_EQ(shell.takeCalls(), Quits{});
    // The press alone left the list empty, so the single entry below comes from this release.
    director().getInputQueue()->queueKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    director().stepFrame();
    EXPECT_EQ(shell.takeCalls(), Quits{"onQuit()"});
}

TEST_F(BackKeyListenerTest, WithoutAVirtualMachineQuittingDoesNothing)
{
    // Replaces the fixture's shell before the scene exists. The key must then be harmless and the
    // tower scene must still be running.
    qen::BackKeyListener::setShellBridge(nullptr);
    runFirst(qen::TowerScene::create());
    director().getInputQueue()->injectKey(engine::EventKeyboard::KeyCode::KEY_BACK);
    director().stepFrame();
    EXPECT_NE(running<qen::TowerScene>(), nullptr);
}

} // namespace
