/*
 * Sweeps a progress timer's percentage linearly between two values fixed at creation.
 */
#include "engine/action/ProgressFromTo.h"

#include "engine/2d/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent)
{
    return autoreleased(new ProgressFromTo(duration, fromPercent, toPercent));
}

void ProgressFromTo::update(float progress)
{
    // From 20 to 80, progress 0.25 gives 35. The cast yields null for other nodes and for no
    // target.
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget()))
        timer->setPercentage(_from + (_to - _from) * progress);
}

ProgressFromTo* ProgressFromTo::clone() const
{
    return copyTagTo(create(_duration, _from, _to));
}

ProgressFromTo* ProgressFromTo::reverse() const
{
    return create(_duration, _to, _from);
}

} // namespace engine
