/*
 * Builds a simple application that shows one scene with a coloured background and a centred title.
 * It needs a view that is already set, and it makes the design resolution equal to the frame, so
 * one design unit is one frame pixel. The scene is built after that, because its layout reads the
 * director's visible area.
 */
#include "app/PlaceholderApplication.h"

#include "app/ApplicationFactory.h"
#include "engine/2d/Label.h"
#include "engine/2d/Layer.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/scene/Scene.h"

namespace qen {

std::unique_ptr<engine::Application> createApplication()
{
    return std::make_unique<PlaceholderApplication>();
}

bool PlaceholderApplication::applicationDidFinishLaunching()
{
    engine::Director& director = engine::Director::getInstance();
    engine::GLView* view = director.getOpenGLView();
    // No view is made here, so launching fails without one.
    if (!view)
        return false;
    const engine::Size frame = view->getFrameSize();
    view->setDesignResolutionSize(frame.width, frame.height, engine::ResolutionPolicy::SHOW_ALL);
    director.setAnimationInterval(1.0 / 60.0);
    engine::Scene* scene = createFirstScene();
    if (!scene)
        return false;
    director.runWithScene(scene);
    return true;
}

engine::Scene* PlaceholderApplication::createFirstScene()
{
    engine::Director& director = engine::Director::getInstance();
    const engine::Size size = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();

    engine::Scene* scene = engine::Scene::create();
    if (!scene)
        return nullptr;
    engine::LayerColor* background = engine::LayerColor::create(kBackground, size.width, size.height);
    background->setPosition(origin);
    scene->addChild(background);

    engine::Label* title = engine::Label::createWithSystemFont(kTitle, "", 40.f);
    title->setTextColor(engine::Color4B(255, 255, 255, 255));
    // The origin is added because the visible area need not start at zero; with origin 0 and size
    // 480 by 854 the title lands at 240, 427.
    title->setPosition(origin.x + size.width * 0.5f, origin.y + size.height * 0.5f);
    scene->addChild(title, 1, "title");
    return scene;
}

} // namespace qen
