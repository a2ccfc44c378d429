#include "engine/action/ChainAction.h"

#include <cmath>

namespace engine {

void ChainAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentRunning = false;
}

void ChainAction::stop()
{
    if (_currentRunning && _current < segmentCount()) {
        _currentRunning = false;
        segmentAction(_current)->stop();
    }
    ActionInterval::stop();
}

void ChainAction::update(float progress)
{
    Node* target = getTarget();
    if (!target)
        return;
    const std::size_t count = segmentCount();
    const double time = static_cast<double>(progress) * static_cast<double>(_duration);
    while (_current < count) {
        FiniteTimeAction* action = segmentAction(_current);
        const double start = segmentStart(_current);
        const double length = action->getDuration();
        const bool last = _current + 1 == count;
        if (!_currentRunning) {
            action->startWithTarget(target);
            _currentRunning = true;
        }
        if (length <= kTimeEpsilon || (!last && time >= start + length - kTimeEpsilon)) {
            action->update(1.f);
            // The segment's work may have stopped this chain (its node was removed).
            if (!getTarget())
                return;
            _currentRunning = false;
            action->stop();
            ++_current;
            continue;
        }
        double local = (time - start) / length;
        if (_current > 0 && local < 0.0)
            local = 0.0;
        if (std::fabs(time - (start + length)) <= kTimeEpsilon)
            local = 1.0;
        action->update(static_cast<float>(local));
        return;
    }
}

} // namespace engine
