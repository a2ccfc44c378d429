#include "engine/action/Bezier.h"

#include "engine/scene/Node.h"

namespace engine {

Vec2 bezierPoint(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t)
{
    const float u = 1.f - t;
    return p0 * (u * u * u) + p1 * (3.f * u * u * t) + p2 * (3.f * u * t * t) + p3 * (t * t * t);
}

BezierBy* BezierBy::create(float duration, const BezierConfig& curve)
{
    return autoreleased(new BezierBy(duration, curve));
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _stack.begin(target->getPosition());
}

void BezierBy::update(float progress)
{
    Node* target = getTarget();
    if (!target)
        return;
    const Vec2 offset = progress == 1.f
                            ? _curve.endPosition
                            : bezierPoint(Vec2(), _curve.controlPoint1, _curve.controlPoint2, _curve.endPosition, progress);
    target->setPosition(_stack.apply(target->getPosition(), offset));
}

BezierBy* BezierBy::clone() const
{
    return copyTagTo(autoreleased(new BezierBy(_duration, _curve)));
}

BezierBy* BezierBy::reverse() const
{
    // Seen from the end point, the start is at -end and the controls swap.
    BezierConfig back{_curve.controlPoint2 - _curve.endPosition, _curve.controlPoint1 - _curve.endPosition,
                      -_curve.endPosition};
    return autoreleased(new BezierBy(_duration, back));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& curve)
{
    return autoreleased(new BezierTo(duration, curve));
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    const Vec2 start = target->getPosition();
    _curve = {_absolute.controlPoint1 - start, _absolute.controlPoint2 - start, _absolute.endPosition - start};
}

BezierTo* BezierTo::clone() const
{
    return copyTagTo(autoreleased(new BezierTo(_duration, _absolute)));
}

} // namespace engine
