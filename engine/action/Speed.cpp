/*
 * Wraps a timed action and scales the frame time passed to it, so a dt of 0.016 at speed 2 reaches
 * the inner action as 0.032.
 */
#include "engine/action/Speed.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed)
{
    return action ? autoreleased(new Speed(action, speed)) : nullptr;
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop()
{
    // The inner action is stopped only while a target is set, and before the base class stops.
    if (getTarget())
        _inner->stop();
    Action::stop();
}

void Speed::step(float dt)
{
    _inner->step(dt * _speed);
}

Speed* Speed::clone() const
{
    auto* copy = autoreleased(new Speed(_inner->clone(), _speed));
    copy->setTag(getTag());
    copy->setFlags(getFlags());
    return copy;
}

Speed* Speed::reverse() const
{
    ActionInterval* back = _inner->reverse();
    return back ? autoreleased(new Speed(back, _speed)) : nullptr;
}

} // namespace engine
