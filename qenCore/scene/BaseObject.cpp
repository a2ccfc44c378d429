/*
 * Keeps an actor's id and properties and derives its positions from the node's own position.
 */
#include "qenCore/scene/BaseObject.h"

#include "qenCore/scene/GameCameraManager.h"

namespace cc {

bool BaseObject::initWithActorID(int actorId)
{
    _actorId = actorId;
    return true;
}

engine::Vec2 BaseObject::getObjectScreenPosition() const
{
    // The node's position is relative to its parent, hence the conversion.
    return _parent ? _parent->convertToWorldSpace(_position) : _position;
}

engine::Vec2 BaseObject::getObjectCameraPosition() const
{
    return getObjectScreenPosition() - GameCameraManager::getInstance().getCameraOffset();
}

float BaseObject::getObjectProperty(int propertyId) const
{
    // Unlike operator[], find adds no entry for an unset id.
    auto found = _properties.find(propertyId);
    return found == _properties.end() ? 0.f : found->second;
}

} // namespace cc
