/*
 * Skews a node linearly between angles fixed at start. SkewBy shares the start and update of
 * SkewTo and changes only how endSkew gets the end angles.
 */
#include "engine/action/Skew.h"

#include "engine/scene/Node.h"

namespace engine {

SkewTo* SkewTo::create(float duration, float skewX, float skewY)
{
    return autoreleased(new SkewTo(duration, skewX, skewY));
}

void SkewTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getSkewX();
    _startY = target->getSkewY();
    // With start 10 and value 30 the end is 30 for SkewTo and 40 for SkewBy.
    _endX = endSkew(_startX, _x);
    _endY = endSkew(_startY, _y);
}

void SkewTo::update(float progress)
{
    Node* target = getTarget();
    if (!target)
        return;
    // Writes the exact end at progress 1, free of rounding from the interpolation.
    const bool end = progress == 1.f;
    target->setSkewX(end ? _endX : _startX + (_endX - _startX) * progress);
    target->setSkewY(end ? _endY : _startY + (_endY - _startY) * progress);
}

SkewTo* SkewTo::clone() const
{
    return copyTagTo(autoreleased(new SkewTo(_duration, _x, _y)));
}

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY)
{
    return autoreleased(new SkewBy(duration, deltaX, deltaY));
}

SkewBy* SkewBy::clone() const
{
    // Passes the deltas, so the copy adds them to its own node's skew.
    return copyTagTo(autoreleased(new SkewBy(_duration, _x, _y)));
}

SkewBy* SkewBy::reverse() const
{
    return autoreleased(new SkewBy(_duration, -_x, -_y));
}

} // namespace engine
