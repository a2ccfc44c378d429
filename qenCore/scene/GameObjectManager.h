#pragma once

#include "engine/base/RefPtr.h"
#include "qenCore/base/SingletonT.h"
#include "qenCore/scene/BaseObject.h"
#include "qenCore/scene/SceneNode.h"

#include <map>
#include <vector>

namespace cc {

// The registry of the world's actors: the world node they live under, the source object of
// each actor id (a prototype to copy), the live objects by id, and the lists of active and
// collidable objects (in registration order).
//
// This game has no actor tables, so creation by id gives null; the world node is what the
// form manager fades around its blurred background.
class GameObjectManager : public SingletonT<GameObjectManager> {
public:
    GameObjectManager() = default;

    // Makes `worldNode` the parent of the objects added from now on.
    void init(SceneNode* worldNode);
    SceneNode* getWorldNode() const { return _worldNode.get(); }

    // Null: there is no actor table to create from (nor a source object of that id).
    BaseObject* createGameObjectByActorID(int actorId);
    BaseObject* createGameObjectByActorID(int actorId, float x, float y);
    BaseObject* createGameObjectByAIID(int aiId);
    BaseObject* cloneGameObjectByActorID(int actorId, int newActorId);
    BaseObject* getSrcObjectByActorID(int actorId) const;
    // The live object of that actor id, or null.
    BaseObject* getGameObjectByActorID(int actorId) const;

    // Adds the object under the world node and registers it live and active.
    void addGameObjectToScene(BaseObject* object);
    // Unregisters the object everywhere and removes it from its parent.
    void removeGameObject(BaseObject* object);

    void registerActivedGameObject(BaseObject* object);
    void unRegisterActivedGameObject(BaseObject* object);
    void registerCollidableGameObject(BaseObject* object);
    void unRegisterCollidableGameObject(BaseObject* object);
    const std::vector<engine::RefPtr<BaseObject>>& getActivedGameObjects() const { return _active; }
    const std::vector<engine::RefPtr<BaseObject>>& getCollidableGameObjects() const { return _collidable; }

    // Places every object of the scene's data under the world node; this game's scenes
    // have none.
    void createAndAddAllSceneGameObejctToSceneNode();

    // Removes every object and forgets the world node.
    void clear();

private:
    engine::RefPtr<SceneNode> _worldNode;
    std::map<int, engine::RefPtr<BaseObject>> _sourceObjects;
    std::map<int, engine::RefPtr<BaseObject>> _liveObjects;
    std::vector<engine::RefPtr<BaseObject>> _active;
    std::vector<engine::RefPtr<BaseObject>> _collidable;
};

} // namespace cc
