#pragma once

#include "engine/scene/Node.h"
#include "qenCore/base/CreateT.h"

#include <map>
#include <string>

namespace cc {

// An actor of the world: a node with an actor id, a kind, a facing and numeric properties.
// The AI, script and key-frame hooks are for games with actor tables; their base versions
// do nothing, and this game has no such tables.
class BaseObject : public CreateSimpleT<BaseObject, engine::Node> {
public:
    enum class Dir { Left = 0, Right = 1, Up = 2, Down = 3 };

    virtual bool initWithActorID(int actorId);

    int getActorID() const { return _actorId; }
    // Screen coordinates of the object: its world position.
    engine::Vec2 getObjectScreenPosition() const;
    // Its position relative to the world camera's view (the camera offset subtracted).
    engine::Vec2 getObjectCameraPosition() const;

    void setObjectDir(Dir dir) { _dir = dir; }
    Dir getObjectDir() const { return _dir; }

    void setObjectProperty(int propertyId, float value) { _properties[propertyId] = value; }
    void changeObjectProperty(int propertyId, float delta) { _properties[propertyId] += delta; }
    // 0 for a property never set.
    float getObjectProperty(int propertyId) const;

    void setDead(bool dead) { _dead = dead; }
    bool isDead() const { return _dead; }

    void setObjectType(int type) { _objectType = type; }
    int GetObjectType() const { return _objectType; }
    virtual std::string getObjectTypeString() const { return "BaseObject"; }
    // The picture shown for the object on a small map; none for the base object.
    virtual std::string getSmallMapIcon() const { return {}; }

    virtual void initAI() {}
    virtual void doAILogic() {}
    virtual void doScriptLogic() {}
    virtual void refreshAI() {}
    virtual bool isKeyFrameDataNeedToDeal() const { return false; }
    virtual void doKeyFrameLogicTo(BaseObject*) {}
    virtual void doKeyFrameLogicWithOutCheckSamePlaneTo(BaseObject*) {}
    virtual void doKeyFrameLogicWithOnlyCheckSamePlaneTo(BaseObject*) {}
    virtual void doDodgeBackTo(BaseObject*) {}
    virtual bool checkSamePlane(BaseObject*) const { return true; }
    virtual void initAfterCreate() {}

protected:
    friend class CreateSimpleT<BaseObject, engine::Node>;
    BaseObject() = default;

    int _actorId = -1;
    int _objectType = 0;
    Dir _dir = Dir::Right;
    std::map<int, float> _properties;
    bool _dead = false;
};

} // namespace cc
