#pragma once

#include "app/BackKeyListener.h"
#include "app/RuntimeConfigManager.h"
#include "game/data/StartupConfig.h"
#include "engine/base/GLView.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelManager.h"
#include "qenCore/ui/UIManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeShellBridge.h"
#include "tests/support/ResourceFolder.h"
#include "tests/support/TempSettings.h"
#include "ui/forms/CommonTools.h"

namespace testsupport {

// A clean director with a 480 x 854 view at the game's design resolution, an empty
// resource folder, the scene registry filled and a recording shell behind the back key.
class AppTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GLView* view = engine::GLView::createWithRect("test", engine::Rect(0.f, 0.f, 480.f, 854.f));
        view->setDesignResolutionSize(720.f, 1280.f, engine::ResolutionPolicy::FIXED_WIDTH);
        director().setOpenGLView(view);
        StartupConfig::getInstance().setResolutionType(StartupConfig::kResolution16x9);
        qen::RuntimeConfigManager::getInstance().registerScenes();
        qen::BackKeyListener::setShellBridge(&shell);
        qen::CommonTools::getInstance().backLocked = false;
        LevelManager::getInstance().isTowerMode = false;
    }

    void TearDown() override
    {
        qen::BackKeyListener::setShellBridge(nullptr);
        cc::UIManager::getInstance().clear();
        EngineTest::TearDown();
    }

    // Runs `scene` as the first scene and lets it enter.
    void runFirst(engine::Scene* scene)
    {
        director().runWithScene(scene);
        director().stepFrame();
    }

    template <typename T>
    T* running() const
    {
        return dynamic_cast<T*>(engine::Director::getInstance().getRunningScene());
    }

    ResourceFolder resources;
    TempSettings settings;
    FakeShellBridge shell;
};

} // namespace testsupport
