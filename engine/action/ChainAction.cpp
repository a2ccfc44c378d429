/*
 * Plays a row of segments by moving a cursor, _current, that only goes forward between starts. A
 * finite chain turns progress into seconds, an endless one adds up frame times, and both hand the
 * result to advanceTo, which finishes the segments passed and places the current one.
 */
#include "engine/action/ChainAction.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ChainAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentRunning = false;
    _clock = 0.0;
    _steppedUntil = 0.0;
}

void ChainAction::stop()
{
    // The flag is cleared first, so a nested stop cannot stop the segment twice.
    if (_currentRunning && _current < segmentCount()) {
        _currentRunning = false;
        segmentAction(_current)->stop();
    }
    ActionInterval::stop();
}

void ChainAction::step(float dt)
{
    if (!isEndless()) {
        ActionInterval::step(dt);
        return;
    }
    _clock += std::max(0.0, static_cast<double>(dt));
    advanceTo(_clock);
}

void ChainAction::update(float progress)
{
    advanceTo(static_cast<double>(progress) * static_cast<double>(_duration));
}

void ChainAction::advanceTo(double time)
{
    Node* target = getTarget();
    if (!target)
        return;
    const std::size_t count = segmentCount();
    while (_current < count) {
        FiniteTimeAction* action = segmentAction(_current);
        const double start = segmentStart(_current);
        const double length = action->getDuration();
        const bool last = _current + 1 == count;
        if (!_currentRunning) {
            action->startWithTarget(target);
            _currentRunning = true;
            // Counting from the segment's own start hands an endless segment the time already past
            // it: start 2.0 and time 2.1 step it by 0.1.
            _steppedUntil = start;
        }
        if (action->isEndless()) {
            const double delta = time - _steppedUntil;
            _steppedUntil = time;
            if (delta > 0.0)
                action->step(static_cast<float>(delta));
            return;
        }
        // With segments of 1 s and 2 s, time 1.5 finishes the first and updates the second at
        // 0.25.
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
        // Snaps to exactly 1 at the end, whatever rounding the division left.
        if (std::fabs(time - (start + length)) <= kTimeEpsilon)
            local = 1.0;
        action->update(static_cast<float>(local));
        return;
    }
}

} // namespace engine
