/*
 * Scales a node linearly to end values that are fixed when the action starts. ScaleBy reuses the
 * start and update of ScaleTo and differs in endScale, which turns the values given at creation
 * into end scales. Starting must come before updating, as it records the start scales and works
 * out the ends.
 */
#include "engine/action/Scale.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo::ScaleTo(float duration, float x, float y, float z, bool withZ)
    : ActionInterval(duration), _x(x), _y(y), _z(z), _withZ(withZ)
{
}

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return autoreleased(new ScaleTo(duration, scale, scale, scale, true));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    // The z value only fills the slot: with withZ false, update leaves the node's z scale alone.
    return autoreleased(new ScaleTo(duration, scaleX, scaleY, 1.f, false));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY, float scaleZ)
{
    return autoreleased(new ScaleTo(duration, scaleX, scaleY, scaleZ, true));
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _startZ = target->getScaleZ();
    // A virtual call: with start 2 and value 3 the end is 3 for ScaleTo and 6 for ScaleBy.
    _endX = endScale(_startX, _x);
    _endY = endScale(_startY, _y);
    _endZ = endScale(_startZ, _z);
}

void ScaleTo::update(float progress)
{
    Node* target = getTarget();
    if (!target)
        return;
    // At the end the exact end scale, not start + delta (which may round differently).
    const bool end = progress == 1.f;
    target->setScaleX(end ? _endX : _startX + (_endX - _startX) * progress);
    target->setScaleY(end ? _endY : _startY + (_endY - _startY) * progress);
    if (_withZ)
        target->setScaleZ(end ? _endZ : _startZ + (_endZ - _startZ) * progress);
}

ScaleTo* ScaleTo::clone() const
{
    // Copies the values given at creation, not the computed ends, so the copy adapts to its own
    // node's scale.
    return copyTagTo(autoreleased(new ScaleTo(_duration, _x, _y, _z, _withZ)));
}

ScaleBy* ScaleBy::create(float duration, float factor)
{
    return autoreleased(new ScaleBy(duration, factor, factor, factor, true));
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    return autoreleased(new ScaleBy(duration, factorX, factorY, 1.f, false));
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY, float factorZ)
{
    return autoreleased(new ScaleBy(duration, factorX, factorY, factorZ, true));
}

ScaleBy* ScaleBy::clone() const
{
    return copyTagTo(autoreleased(new ScaleBy(_duration, _x, _y, _z, _withZ)));
}

ScaleBy* ScaleBy::reverse() const
{
    // Factor 4 becomes 0.25, so a scale taken from 2 to 8 returns to 2. The check for 0 avoids a
    // division by zero.
    auto inverse = [](float f) { return f != 0.f ? 1.f / f : 0.f; };
    return autoreleased(new ScaleBy(_duration, inverse(_x), inverse(_y), inverse(_z), _withZ));
}

} // namespace engine
