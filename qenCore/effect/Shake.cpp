/*
 * Moves a node at random around a start position recorded when the action starts. Updates add up
 * progress until a step is due, and each move is measured from the recorded position, so offsets
 * do not pile up. Stopping restores that position.
 */
#include "qenCore/effect/Shake.h"

#include "engine/scene/Node.h"
#include "qenCore/tools/Math.h"

#include <cmath>

Shake* Shake::create(float duration, float strength)
{
    return create(duration, strength, strength, -1.f);
}

Shake* Shake::create(float duration, float strengthX, float strengthY)
{
    return create(duration, strengthX, strengthY, -1.f);
}

Shake* Shake::create(float duration, float strengthX, float strengthY, float stepsPerSecond)
{
    return engine::autoreleased(new Shake(duration, strengthX, strengthY, stepsPerSecond));
}

Shake::Shake(float duration, float strengthX, float strengthY, float stepsPerSecond)
    : ActionInterval(duration), _strengthX(std::fabs(strengthX)), _strengthY(strengthY), _stepsPerSecond(stepsPerSecond)
{
    // The interval is in progress units: one move every 1/s seconds of a duration d is a
    // progress step of (1 / d) / s.
    if (stepsPerSecond > 0.f && duration > 0.f) _stepInterval = (1.f / duration) / stepsPerSecond;
}

// Resets the counters as well, so the same action can be started again.
void Shake::startWithTarget(engine::Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = target ? target->getPosition() : engine::Vec2();
    _accumulator = 0.f;
    _lastProgress = 0.f;
    _moves = 0;
}

void Shake::update(float progress)
{
    _accumulator += progress - _lastProgress;
    _lastProgress = progress;
    // For 2 seconds at 10 steps per second the interval is 0.05. Progress 0 moves at once because
    // nothing has accumulated; 0.03 waits; 0.06 moves and carries 0.01 over. One update makes at
    // most one move.
    if (_stepInterval > 0.f && _accumulator != 0.f) {
        if (_accumulator < _stepInterval) return;
        _accumulator -= _stepInterval;
    }
    moveTarget();
}

void Shake::moveTarget()
{
    if (!_target) return;
    const float dx = cc::Math::random(-_strengthX, _strengthX);
    const float dy = cc::Math::random(-_strengthY, _strengthY);
    _target->setPosition(_startPosition + engine::Vec2(dx, dy));
    ++_moves;
}

void Shake::stop()
{
    // Restoring needs _target, so it comes before the base class ends the action.
    if (_target) _target->setPosition(_startPosition);
    ActionInterval::stop();
}

Shake* Shake::clone() const
{
    return copyTagTo(create(_duration, _strengthX, _strengthY, _stepsPerSecond));
}

Shake* Shake::reverse() const
{
    return create(_duration, -_strengthX, -_strengthY, _stepsPerSecond);
}
