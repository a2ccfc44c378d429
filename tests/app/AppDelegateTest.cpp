/*
 * Drives the application delegate through context setup, launch, background and foreground, and
 * checks the effects on the engine's global state: the director, its view, the configuration
 * singletons and the main-thread queue. That state outlives a single test, so the tests first set
 * values that the delegate has to change, or reset the director. The last test covers the native
 * entry point, which creates the delegate itself.
 */
#include "app/AppDelegate.h"

#include "app/NativeEntry.h"
#include "app/scenes/PreloadScene.h"
#include "engine/base/Application.h"
#include "engine/base/MainThreadQueue.h"
#include "game/data/RoadGiftManager.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/data/FileEncryptManager.h"
#include "tests/app/AppTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AppDelegateTest : public testsupport::AppTest {
protected:
    // Launches as on the desktop: no view until the delegate makes one.
    bool launchWithoutView()
    {
        // The reset comes before the launch so that the delegate finds no view and has to make its
        // own.
        director().reset();
        return app.applicationDidFinishLaunching();
    }

    qen::AppDelegate app;
};

TEST_F(AppDelegateTest, ContextAttributes)
{
    // Every starting value differs from the one expected below, so a field that initGLContextAttrs
    // failed to write would show up.
    engine::Application::setGLContextAttrs(engine::GLContextAttrs{1, 1, 1, 1, 1, 1, 4});
    app.initGLContextAttrs();
    const engine::GLContextAttrs& attrs = engine::Application::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST_F(AppDelegateTest, LaunchWithoutAViewMakesTheDesktopWindow)
{
    // Encryption, resolution type and the image flag all start opposite to what is expected, so
    // the checks below can pass only if the launch sets them.
    cc::FileEncryptManager::reset();
    StartupConfig::getInstance().setResolutionType(StartupConfig::kResolution4x3);
    cc::GlobleConfig::getInstance().setEncryptImages(false);
    ASSERT_TRUE(launchWithoutView());

    const engine::GLView* view = director().getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Valdrenkeep");
    EXPECT_EQ(view->getFrameSize(), engine::Size(480.f, 854.f));
    EXPECT_EQ(StartupConfig::getInstance().getResolutionType(), StartupConfig::kResolution16x9)
        << "the window's 1.78 is type 0 whatever was set before";
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
    // Only the width is compared, because under a fixed-width policy the height follows the frame:
    // 720 x 854 / 480 is 1281, not the 1280 of the configured design size.
    EXPECT_EQ(view->getDesignResolutionSize().width, 720.f);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);

    EXPECT_TRUE(cc::FileEncryptManager::isActive());
    EXPECT_EQ(cc::GlobleConfig::getInstance().getDesignResolutionSize(), engine::Size(720.f, 1280.f));
    EXPECT_TRUE(cc::GlobleConfig::getInstance().isEncryptImages());

    director().stepFrame();
    EXPECT_NE(running<qen::PreloadScene>(), nullptr);
}

TEST_F(AppDelegateTest, LaunchOnAPlatformViewClassifiesItsFrame)
{
    struct Case {
        float width;
        float height;
        engine::ResolutionPolicy policy;
    };
    // Height over width is about 2.17, 1.78, 1.6 and 1.33. The policy changes somewhere between
    // 1.6 and 1.78; these cases do not fix the exact limit.
    const Case cases[] = {
        {1080.f, 2340.f, engine::ResolutionPolicy::FIXED_WIDTH},
        {1080.f, 1920.f, engine::ResolutionPolicy::FIXED_WIDTH},
        {1200.f, 1920.f, engine::ResolutionPolicy::FIXED_HEIGHT},
        {768.f, 1024.f, engine::ResolutionPolicy::FIXED_HEIGHT},
    };
    for (const Case& c : cases) {
        // Each round resets the director, so no view or policy is carried over from the case
        // before.
        director().reset();
        director().setOpenGLView(engine::GLView::createWithRect("device", engine::Rect(0.f, 0.f, c.width, c.height)));
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        const engine::GLView* view = director().getOpenGLView();
        EXPECT_EQ(view->getViewName(), "device") << "the platform's view is kept";
        EXPECT_EQ(view->getResolutionPolicy(), c.policy) << c.width << "x" << c.height;
    }
}

TEST_F(AppDelegateTest, BackgroundStopsTheFrameLoopAndForegroundRefreshesInOrder)
{
    std::vector<std::string> calls;
    cc::UIManager& forms = cc::UIManager::getInstance();
    engine::Node* owner = engine::Node::create();
    // The names are registered in the reverse of the order expected below, which is not
    // alphabetical either, so the result can only come from the order in which the delegate asks
    // for the refreshes.
    for (const char* name : {"UpdateEnergyStandByUI", "UpdateEnergyUI", "CheckTower"}) {
        forms.registerUIRefreshFunctionWithName(name, owner, [&calls, name] { calls.push_back(name); });
    }

    RoadGiftManager::getInstance().setCycleTimestamp(0);
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_TRUE(calls.empty());

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_TRUE(calls.empty()) << "argument 1: deferred to the main-thread queue";
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"CheckTower", "UpdateEnergyUI", "UpdateEnergyStandByUI"}));

    // The functions hold a reference to the local calls vector, while the form manager lives for
    // the whole process. Left registered, they would write to a destroyed vector when a later test
    // triggers these names.
    forms.removeUIRefreshByNameFunction(owner);
}

TEST(NativeEntry, LogsUnderMainAndReplacesAnEarlierDelegate)
{
    testsupport::LogCapture log;
    qenNativeInit();
    qen::AppDelegate* first = qen::getNativeAppDelegate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Application::getInstance(), first);
    // The records are taken before the second qenNativeInit, so the count of one belongs to the
    // first call alone.
    const auto records = log.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].tag, "main");
    EXPECT_EQ(records[0].level, engine::LogLevel::Debug);

    qenNativeInit();
    // The new pointer is not compared with first, because the new delegate may be allocated at the
    // address the earlier one had. From here on first must not be dereferenced.
    EXPECT_NE(qen::getNativeAppDelegate(), nullptr);
    EXPECT_EQ(engine::Application::getInstance(), qen::getNativeAppDelegate())
        << "the earlier delegate is gone and the new one is current";
}

} // namespace
