/*
 * Adds up the step times to decide when the action is done, and records steps and stopping for
 * tests to read.
 */
#include "tests/support/TestActions.h"

namespace testsupport {

CountingAction* CountingAction::create(float duration, std::function<void(float)> onUpdate)
{
    auto* action = new CountingAction(duration, std::move(onUpdate));
    action->autorelease();
    return action;
}

bool CountingAction::isDone() const
{
    return _elapsed + 1e-6f >= _duration;
}

void CountingAction::startWithTarget(engine::Node* target)
{
    Action::startWithTarget(target);
    // Starting again counts from zero.
    _elapsed = 0.f;
    _steps = 0;
    _stopped = false;
}

void CountingAction::step(float dt)
{
    _elapsed += dt;
    ++_steps;
    // Progress is not capped: duration 1 with steps of 0.6 reports 0.6, then 1.2. A zero duration
    // reports 1 instead of dividing by zero.
    if (_onUpdate)
        _onUpdate(_duration > 0.f ? _elapsed / _duration : 1.f);
}

void CountingAction::stop()
{
    _stopped = true;
    Action::stop();
}

} // namespace testsupport
