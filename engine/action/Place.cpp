/*
 * Sets a node's position in one go, without reading the progress.
 */
#include "engine/action/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position)
{
    return autoreleased(new Place(position));
}

void Place::update(float)
{
    // Repeated updates are harmless, since the position is absolute.
    if (Node* target = getTarget())
        target->setPosition(_position);
}

Place* Place::clone() const
{
    return copyTagTo(create(_position));
}

Place* Place::reverse() const
{
    return create(_position);
}

} // namespace engine
