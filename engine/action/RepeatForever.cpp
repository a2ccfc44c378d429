/*
 * Runs an action in endless rounds by stepping it directly and restarting it whenever it is done.
 * The base step is not called, so the inner action alone keeps the time. Start and stop are passed
 * on to it.
 */
#include "engine/action/RepeatForever.h"

namespace engine {

RepeatForever::RepeatForever(ActionInterval* action) : ActionInterval(action->getDuration()), _inner(action) {}

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return action ? autoreleased(new RepeatForever(action)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    // The inner action is stopped only while a target is set, and before the base stop.
    if (getTarget())
        _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    _inner->step(dt);
    // The target is checked again each time, since a step may have led to this action being
    // stopped.
    while (getTarget() && _inner->isDone()) {
        const double length = _inner->getDuration();
        // Taken before the restart: length 1 with 1.25 elapsed carries 0.25 into the next round.
        const double carry = static_cast<double>(_inner->getElapsed()) - length;
        _inner->stop();
        Node* target = getTarget();
        _inner->startWithTarget(target);
        // A round of zero length would never use up the frame: one round per frame.
        if (length <= kTimeEpsilon || carry <= kTimeEpsilon)
            return;
        _inner->step(static_cast<float>(carry));
    }
}

void RepeatForever::update(float progress)
{
    if (getTarget())
        _inner->update(progress);
}

RepeatForever* RepeatForever::clone() const
{
    return copyTagTo(autoreleased(new RepeatForever(_inner->clone())));
}

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* back = _inner->reverse();
    return back ? autoreleased(new RepeatForever(back)) : nullptr;
}

} // namespace engine
