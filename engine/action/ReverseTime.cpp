/*
 * Plays an action from its end to its start by mirroring the progress passed to it.
 */
#include "engine/action/ReverseTime.h"

namespace engine {

ReverseTime* ReverseTime::create(ActionInterval* action)
{
    return action ? autoreleased(new ReverseTime(action)) : nullptr;
}

void ReverseTime::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ReverseTime::stop()
{
    if (getTarget())
        _inner->stop();
    ActionInterval::stop();
}

void ReverseTime::update(float progress)
{
    // Progress 0.25 is passed on as 0.75, and the final 1 as 0, the inner action's start state.
    if (getTarget())
        _inner->update(1.f - progress);
}

ReverseTime* ReverseTime::clone() const
{
    return copyTagTo(autoreleased(new ReverseTime(_inner->clone())));
}

ActionInterval* ReverseTime::reverse() const
{
    // Backwards twice is forwards, so the inner action needs no reverse of its own.
    return _inner->clone();
}

} // namespace engine
