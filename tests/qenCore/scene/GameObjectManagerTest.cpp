/*
 * Checks how the manager keeps its list of active objects, its collidable list, the lookup by
 * actor ID and the node tree in step as objects are added and removed. It also covers creation
 * without loaded actor tables and the numeric properties that a BaseObject stores.
 */
#include "qenCore/scene/GameObjectManager.h"

#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

namespace {

// Returning a RefPtr keeps the object alive after the manager lets go of it, so tests can still
// read its parent.
engine::RefPtr<cc::BaseObject> actor(int actorId)
{
    engine::RefPtr<cc::BaseObject> object = cc::BaseObject::create();
    object->initWithActorID(actorId);
    return object;
}

TEST(GameObjectManager, RegistersObjectsUnderTheWorldNodeInOrder)
{
    cc::GameObjectManager objects;
    engine::RefPtr<cc::SceneNode> world = cc::SceneNode::create();
    objects.init(world.get());
    EXPECT_EQ(objects.getWorldNode(), world.get());

    auto first = actor(7);
    auto second = actor(3);
    objects.addGameObjectToScene(first.get());
    objects.addGameObjectToScene(second.get());
    objects.registerCollidableGameObject(second.get());
    // The repeat is deliberate: registering the same object twice must leave one entry.
    objects.registerCollidableGameObject(second.get());
    EXPECT_EQ(first->getParent(), world.get());
    ASSERT_EQ(objects.getActivedGameObjects().size(), 2u);
    EXPECT_EQ(objects.getActivedGameObjects()[0].get(), first.get());
    EXPECT_EQ(objects.getCollidableGameObjects().size(), 1u);
    EXPECT_EQ(objects.getGameObjectByActorID(3), second.get());

    // One call has to undo everything: parent link, ID lookup, collidable entry and active entry.
    // The other object stays.
    objects.removeGameObject(second.get());
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(objects.getGameObjectByActorID(3), nullptr);
    EXPECT_TRUE(objects.getCollidableGameObjects().empty());
    EXPECT_EQ(objects.getActivedGameObjects().size(), 1u);

    objects.clear();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(objects.getActivedGameObjects().empty());
    EXPECT_EQ(objects.getWorldNode(), nullptr);
}

TEST(GameObjectManager, WithoutActorTablesCreationGivesNull)
{
    cc::GameObjectManager objects;
    EXPECT_EQ(objects.createGameObjectByActorID(1), nullptr);
    EXPECT_EQ(objects.createGameObjectByActorID(1, 5.f, 5.f), nullptr);
    EXPECT_EQ(objects.createGameObjectByAIID(1), nullptr);
    EXPECT_EQ(objects.cloneGameObjectByActorID(1, 2), nullptr);
    EXPECT_EQ(objects.getSrcObjectByActorID(1), nullptr);
    // Null objects and a missing world node must be tolerated; these three calls pass by
    // returning.
    objects.addGameObjectToScene(nullptr);
    objects.removeGameObject(nullptr);
    objects.createAndAddAllSceneGameObejctToSceneNode();
}

TEST(BaseObject, PropertiesAndHooks)
{
    auto object = actor(12);
    EXPECT_EQ(object->getActorID(), 12);
    EXPECT_EQ(object->getObjectProperty(4), 0.f);
    object->setObjectProperty(4, 2.5f);
    object->changeObjectProperty(4, -1.f);
    // Property 5 was never set, so the change starts from 0 and gives 3, while property 4 goes
    // from 2.5 to 1.5.
    object->changeObjectProperty(5, 3.f);
    EXPECT_EQ(object->getObjectProperty(4), 1.5f);
    EXPECT_EQ(object->getObjectProperty(5), 3.f);
    object->setDead(true);
    EXPECT_TRUE(object->isDead());
    EXPECT_FALSE(object->isKeyFrameDataNeedToDeal());
    EXPECT_EQ(object->getObjectTypeString(), "BaseObject");
}

} // namespace
