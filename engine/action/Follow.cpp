/*
 * Repositions the target on every step so that the followed node sits at the window's centre,
 * limited per axis by keptInside when there is a world rectangle.
 */
#include "engine/action/Follow.h"

#include "engine/action/FiniteTimeAction.h"
#include "engine/base/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

// The target coordinate that keeps the window [-p, -p + window] inside [low, high].
float keptInside(float wanted, float window, float low, float high)
{
    // For a window of 480 and a world of 0..1000 the range is -520..0. For a world of 0..300 the
    // bounds cross (180 and 0), and their middle, 90, centres it; std::clamp must not be given
    // crossed bounds.
    const float least = window - high;
    const float most = -low;
    if (least > most)
        return (least + most) / 2.f;
    return std::clamp(wanted, least, most);
}

} // namespace

Follow* Follow::create(Node* followed, const Rect& world)
{
    return followed ? autoreleased(new Follow(followed, world)) : nullptr;
}

bool Follow::isDone() const
{
    return !_followed || !_followed->isRunning();
}

void Follow::step(float dt)
{
    Node* target = getTarget();
    if (!target || !_followed)
        return;
    const Size window = Director::getInstance().getWinSize();
    Vec2 position = Vec2(window.width / 2.f, window.height / 2.f) - _followed->getPosition();
    if (_world.size.width > 0.f || _world.size.height > 0.f) {
        position.x = keptInside(position.x, window.width, _world.getMinX(), _world.getMaxX());
        position.y = keptInside(position.y, window.height, _world.getMinY(), _world.getMaxY());
    }
    target->setPosition(position);
}

void Follow::stop()
{
    // Releases the followed node, after which isDone is true and step does nothing.
    _followed = nullptr;
    Action::stop();
}

Follow* Follow::clone() const
{
    auto* copy = autoreleased(new Follow(_followed.get(), _world));
    copy->setTag(getTag());
    copy->setFlags(getFlags());
    return copy;
}

} // namespace engine
