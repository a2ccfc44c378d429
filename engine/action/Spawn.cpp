/*
 * Drives a list of actions in parallel against one node. Finite spawns turn overall progress into
 * a local progress for each action, while endless ones hand the frame time straight to each. Both
 * paths share the _running flags, which startWithTarget sets and which make sure a finished action
 * is not stopped a second time.
 */
#include "engine/action/Spawn.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float longestDuration(const ActionList& actions)
{
    float longest = 0.f;
    for (const auto& action : actions)
        longest = std::max(longest, action->getDuration());
    return longest;
}

} // namespace

// The base class is initialised first, so the duration is read from the parameter before it is
// moved; the later members read _actions instead.
Spawn::Spawn(ActionList actions)
    : ActionInterval(longestDuration(actions)), _actions(std::move(actions)), _running(_actions.size(), false),
      _endless(anyEndless(_actions))
{
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    ActionList held = holdActions(actions);
    return held.empty() ? nullptr : autoreleased(new Spawn(std::move(held)));
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        _running[i] = true;
        _actions[i]->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < _actions.size(); ++i)
        if (_running[i]) {
            // Cleared before the call, so a stop that re-enters here skips this action.
            _running[i] = false;
            _actions[i]->stop();
        }
    ActionInterval::stop();
}

void Spawn::step(float dt)
{
    if (!_endless) {
        ActionInterval::step(dt);
        return;
    }
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_running[i])
            continue;
        FiniteTimeAction* action = _actions[i].get();
        action->step(dt);
        // Stepping an action may run code that ends this spawn; without a target the remaining
        // actions must not be touched.
        if (!getTarget())
            return;
        if (action->isDone()) {
            _running[i] = false;
            action->stop();
        }
    }
}

void Spawn::update(float progress)
{
    if (!getTarget())
        return;
    const double total = _duration;
    const double time = static_cast<double>(progress) * total;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_running[i])
            continue;
        FiniteTimeAction* action = _actions[i].get();
        const double length = action->getDuration();
        const bool longest = length >= total - kTimeEpsilon;
        // Durations 1 and 3 at progress 0.5 give time 1.5: the first action gets update(1) and
        // stops, the second gets 0.5. Testing for near-zero lengths first also keeps the division
        // below from dividing by zero.
        if (length <= kTimeEpsilon || (!longest && time >= length - kTimeEpsilon)) {
            action->update(1.f);
            if (!getTarget())
                return;
            _running[i] = false;
            action->stop();
            continue;
        }
        double local = time / length;
        // Snaps rounding near the end to exactly 1; an overshooting progress such as 1.1 stays
        // 1.1.
        if (std::fabs(time - length) <= kTimeEpsilon)
            local = 1.0;
        action->update(static_cast<float>(local));
        if (!getTarget())
            return;
    }
}

Spawn* Spawn::clone() const
{
    return copyTagTo(autoreleased(new Spawn(cloneActions(_actions))));
}

Spawn* Spawn::reverse() const
{
    ActionList reversed = reverseActions(_actions, false);
    return reversed.empty() ? nullptr : autoreleased(new Spawn(std::move(reversed)));
}

} // namespace engine
