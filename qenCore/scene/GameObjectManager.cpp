/*
 * Tracks actors in a map keyed by actor id and in two duplicate-free lists, while the world node
 * acts as their parent in the scene. Adding an object parents it, then makes it live and active;
 * joining the collidable list takes a separate call. Removal undoes all of these, and clear() runs
 * it for each live object before dropping the rest. init() has to come before objects are added if
 * they are to get a parent here.
 */
#include "qenCore/scene/GameObjectManager.h"

#include <algorithm>

namespace cc {

namespace {

using ObjectList = std::vector<engine::RefPtr<BaseObject>>;

void addOnce(ObjectList& list, BaseObject* object)
{
    // Null and already listed objects are ignored, so registering twice leaves one entry at its
    // first position.
    if (object && std::find(list.begin(), list.end(), object) == list.end()) {
        list.emplace_back(object);
    }
}

void removeFrom(ObjectList& list, BaseObject* object)
{
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

} // namespace

void GameObjectManager::init(SceneNode* worldNode)
{
    // Objects added earlier keep the parent they have; nothing is moved to the new node.
    _worldNode = worldNode;
}

BaseObject* GameObjectManager::createGameObjectByActorID(int)
{
    // Objects are built from the actor tables, which this game does not have.
    return nullptr;
}

BaseObject* GameObjectManager::createGameObjectByActorID(int actorId, float x, float y)
{
    BaseObject* object = createGameObjectByActorID(actorId);
    if (object) {
        object->setPosition(x, y);
    }
    return object;
}

BaseObject* GameObjectManager::createGameObjectByAIID(int)
{
    return nullptr;
}

BaseObject* GameObjectManager::cloneGameObjectByActorID(int actorId, int)
{
    return createGameObjectByActorID(actorId);
}

BaseObject* GameObjectManager::getSrcObjectByActorID(int actorId) const
{
    auto found = _sourceObjects.find(actorId);
    return found == _sourceObjects.end() ? nullptr : found->second.get();
}

BaseObject* GameObjectManager::getGameObjectByActorID(int actorId) const
{
    auto found = _liveObjects.find(actorId);
    return found == _liveObjects.end() ? nullptr : found->second.get();
}

void GameObjectManager::addGameObjectToScene(BaseObject* object)
{
    if (!object) {
        return;
    }
    // Without a world node the object is still registered but gets no parent. An object already
    // under the world node is not added a second time.
    if (_worldNode && object->getParent() != _worldNode.get()) {
        _worldNode->addChild(object);
    }
    // A second object with the same actor id takes over the map entry.
    _liveObjects[object->getActorID()] = object;
    registerActivedGameObject(object);
}

void GameObjectManager::removeGameObject(BaseObject* object)
{
    if (!object) {
        return;
    }
    // The registries and the parent may hold the last references, so this one keeps the object
    // alive until removeFromParent() has returned.
    engine::RefPtr<BaseObject> keep(object);
    unRegisterActivedGameObject(object);
    unRegisterCollidableGameObject(object);
    auto found = _liveObjects.find(object->getActorID());
    // Another object may have taken over this actor id; its entry must stay.
    if (found != _liveObjects.end() && found->second.get() == object) {
        _liveObjects.erase(found);
    }
    object->removeFromParent();
}

void GameObjectManager::registerActivedGameObject(BaseObject* object)
{
    addOnce(_active, object);
}

void GameObjectManager::unRegisterActivedGameObject(BaseObject* object)
{
    removeFrom(_active, object);
}

void GameObjectManager::registerCollidableGameObject(BaseObject* object)
{
    addOnce(_collidable, object);
}

void GameObjectManager::unRegisterCollidableGameObject(BaseObject* object)
{
    removeFrom(_collidable, object);
}

void GameObjectManager::createAndAddAllSceneGameObejctToSceneNode() {}

void GameObjectManager::clear()
{
    // Live objects in actor-id order, so the removal order does not depend on addresses.
    std::vector<engine::RefPtr<BaseObject>> live;
    // removeGameObject() erases from _liveObjects, which would invalidate an iterator over the
    // map, so the loop below walks a copy.
    for (const auto& entry : _liveObjects) {
        live.push_back(entry.second);
    }
    for (const auto& object : live) {
        removeGameObject(object.get());
    }
    // Objects registered directly in these lists without being live are released here.
    _active.clear();
    _collidable.clear();
    _liveObjects.clear();
    _sourceObjects.clear();
    _worldNode = nullptr;
}

} // namespace cc
