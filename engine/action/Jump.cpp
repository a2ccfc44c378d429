/*
 * Moves a node along a straight line with a parabolic lift added on top. Each update works out the
 * whole offset from the start, not a change since the last frame, and passes it through _stack,
 * which startWithTarget must have begun.
 */
#include "engine/action/Jump.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

JumpBy::JumpBy(float duration, const Vec2& offset, float height, unsigned int jumps)
    : ActionInterval(duration), _offset(offset), _height(height), _jumps(jumps)
{
}

JumpBy* JumpBy::create(float duration, const Vec2& offset, float height, unsigned int jumps)
{
    return autoreleased(new JumpBy(duration, offset, height, jumps));
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _stack.begin(target->getPosition());
}

void JumpBy::update(float progress)
{
    Node* target = getTarget();
    if (!target)
        return;
    // Within each hop, h·4f(1-f) rises from 0 to the height and back.
    const float hop = std::fmod(progress * static_cast<float>(_jumps), 1.f);
    // With 2 jumps, progress 0.25 gives hop 0.5 and the full height. At progress 1 the hop wraps
    // to 0, so the move ends on the offset with no lift.
    const float lift = _height * 4.f * hop * (1.f - hop);
    const Vec2 offset(_offset.x * progress, _offset.y * progress + lift);
    target->setPosition(_stack.apply(target->getPosition(), offset));
}

JumpBy* JumpBy::clone() const
{
    return copyTagTo(autoreleased(new JumpBy(_duration, _offset, _height, _jumps)));
}

JumpBy* JumpBy::reverse() const
{
    // Only the offset is negated; the hops still rise upwards on the way back.
    return autoreleased(new JumpBy(_duration, -_offset, _height, _jumps));
}

JumpTo::JumpTo(float duration, const Vec2& position, float height, unsigned int jumps)
    : JumpBy(duration, Vec2(), height, jumps), _end(position)
{
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, unsigned int jumps)
{
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // The offset depends on where the node stands, so it is worked out at each start and is zero
    // until then.
    _offset = _end - target->getPosition();
}

JumpTo* JumpTo::clone() const
{
    return copyTagTo(autoreleased(new JumpTo(_duration, _end, _height, _jumps)));
}

} // namespace engine
