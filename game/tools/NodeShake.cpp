/*
 * Shakes a node by placing it, on each update, at a random offset from the position it had when
 * the action started. The offset is scaled by the update's time value, and stopping puts the node
 * back.
 */
#include "game/tools/NodeShake.h"

#include "engine/platform/Random.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace {

// A uniform draw in [-range, range] from the process-wide generator (drawn number x 2^-31).
float drawInRange(float range)
{
    // A draw of 2^30 becomes 0.5 and so an offset of 0.
    const double unit = std::ldexp(static_cast<double>(engine::Random::next()), -31);
    return static_cast<float>(-range + 2.0 * range * unit);
}

} // namespace

NodeShake::NodeShake(float duration, float strengthX, float strengthY)
    : engine::ActionInterval(duration), _strengthX(strengthX), _strengthY(strengthY)
{
}

NodeShake* NodeShake::create(float duration, float strength)
{
    return createWithStrength(duration, strength, strength);
}

NodeShake* NodeShake::createWithStrength(float duration, float strengthX, float strengthY)
{
    auto* action = new NodeShake(duration, strengthX, strengthY);
    action->autorelease();
    return action;
}

void NodeShake::startWithTarget(engine::Node* target)
{
    engine::ActionInterval::startWithTarget(target);
    if (target) {
        _startPosition = target->getPosition();
    }
}

void NodeShake::update(float time)
{
    if (!_target) {
        return;
    }
    const float rx = drawInRange(_strengthX);
    const float ry = drawInRange(_strengthY);
    // Measured from the start position, not the current one, so offsets do not add up.
    _target->setPosition(_startPosition.x + rx * time, _startPosition.y + ry * time);
}

void NodeShake::stop()
{
    // Restored before the base class stops, while the target is still at hand.
    if (_target) {
        _target->setPosition(_startPosition);
    }
    engine::ActionInterval::stop();
}

NodeShake* NodeShake::clone() const
{
    // The start position is not copied; the clone records its own when started.
    return copyTagTo(createWithStrength(getDuration(), _strengthX, _strengthY));
}
