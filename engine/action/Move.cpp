/*
 * Moves a node by an offset, or to a point that is turned into an offset at start. Each update
 * scales the offset by the progress and puts it through the stack with the node's current
 * position. MoveTo inherits that update, so startWithTarget must have set its offset first.
 */
#include "engine/action/Move.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy::MoveBy(float duration, const Vec3& offset, bool is3D) : ActionInterval(duration), _offset(offset), _is3D(is3D)
{
}

MoveBy* MoveBy::create(float duration, const Vec2& offset)
{
    return autoreleased(new MoveBy(duration, Vec3(offset, 0.f), false));
}

MoveBy* MoveBy::create(float duration, const Vec3& offset)
{
    return autoreleased(new MoveBy(duration, offset, true));
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _stack.begin(target->getPosition3D());
}

void MoveBy::update(float progress)
{
    Node* target = getTarget();
    if (!target)
        return;
    Vec3 position = _stack.apply(target->getPosition3D(), _offset * progress);
    // The 2D form writes x and y only, so z stays free for others to set.
    if (_is3D)
        target->setPosition3D(position);
    else
        target->setPosition(position.xy());
}

MoveBy* MoveBy::clone() const
{
    return copyTagTo(autoreleased(new MoveBy(_duration, _offset, _is3D)));
}

MoveBy* MoveBy::reverse() const
{
    return autoreleased(new MoveBy(_duration, -_offset, _is3D));
}

MoveTo::MoveTo(float duration, const Vec3& position, bool is3D) : MoveBy(duration, Vec3(), is3D), _end(position) {}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return autoreleased(new MoveTo(duration, Vec3(position, 0.f), false));
}

MoveTo* MoveTo::create(float duration, const Vec3& position)
{
    return autoreleased(new MoveTo(duration, position, true));
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    Vec3 start = target->getPosition3D();
    // From (10, 20) to (100, 20) the offset is (90, 0), worked out afresh at each start.
    _offset = _end - start;
    // A 2D end point has z 0, so a node at z 5 would otherwise get an offset of -5.
    if (!_is3D)
        _offset.z = 0.f;
}

MoveTo* MoveTo::clone() const
{
    // Passes the end point, as the offset depends on where the copy's own node starts.
    return copyTagTo(autoreleased(new MoveTo(_duration, _end, _is3D)));
}

} // namespace engine
