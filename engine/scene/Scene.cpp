/*
 * Creates scenes in two phases, anchoring in the constructor and sizing in init.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Director.h"

namespace engine {

Scene::Scene()
{
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Scene* Scene::create()
{
    auto* scene = new Scene();
    if (!scene->init()) {
        // Not autoreleased yet, so a failed init deletes the object directly.
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init()
{
    if (!Node::init())
        return false;
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

} // namespace engine
