/*
 * Brings the game from engine launch to its first scene, and follows the application in and out of
 * the background. The launch works in a fixed order: a view must exist and the start-up
 * configuration must be initialised before the design resolution is set, since that step calls the
 * view with the policy the configuration returns. The first scene runs last, on a director that is
 * already configured.
 */
#include "app/AppDelegate.h"

#include "app/scenes/PreloadScene.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "game/data/CallBackSystem.h"
#include "game/data/StartupConfig.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/ui/UIManager.h"

namespace qen {

void AppDelegate::initGLContextAttrs()
{
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    engine::Director& director = engine::Director::getInstance();
    StartupConfig& startup = StartupConfig::getInstance();
    // A view set beforehand is kept, and then the 16:9 type isn't forced here either.
    if (director.getOpenGLView() == nullptr) {
        director.setOpenGLView(
            engine::GLView::createWithRect(kWindowTitle, engine::Rect(0.f, 0.f, kWindowWidth, kWindowHeight)));
        startup.setResolutionType(StartupConfig::kResolution16x9);
    }
    startup.init();

    director.getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, startup.getResolutionPolicy());
    director.setAnimationInterval(1.0 / 60.0);

    cc::GlobleConfig& config = cc::GlobleConfig::getInstance();
    config.setDesignResolutionSize(engine::Size(kDesignWidth, kDesignHeight));
    config.setEncryptImages(true);

    PreloadScene* preload = PreloadScene::create();
    // Returning false tells the caller that launching failed; no scene has been run.
    if (preload == nullptr) {
        return false;
    }
    director.runWithScene(preload);
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Director::getInstance().stopAnimation();
    CallBackSystem::getInstance().roadGiftCallBackRefresh();
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::Director::getInstance().startAnimation();
    cc::UIManager& forms = cc::UIManager::getInstance();
    for (const char* name : {"CheckTower", "UpdateEnergyUI", "UpdateEnergyStandByUI"}) {
        forms.callUIRefreshFunctionsWithName(name, true);
    }
}

} // namespace qen
