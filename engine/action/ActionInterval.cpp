#include "engine/action/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::isDone() const
{
    return !_firstTick && _elapsed >= static_cast<double>(_duration) - kTimeEpsilon;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _firstTick = true;
}

void ActionInterval::step(float dt)
{
    const double delta = std::max(0.0, static_cast<double>(dt));
    if (_firstTick) {
        _firstTick = false;
        _elapsed = delta;
    } else {
        _elapsed += delta;
    }
    if (isDone()) {
        update(1.f);
        return;
    }
    const double progress = _duration > 0.f ? _elapsed / static_cast<double>(_duration) : 1.0;
    update(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

} // namespace engine
