/*
 * Sweeps a progress timer linearly from the percentage it has at start to a given one.
 */
#include "engine/action/ProgressTo.h"

#include "engine/2d/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent)
{
    return autoreleased(new ProgressTo(duration, percent));
}

void ProgressTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at each start, so a restarted action goes on from the percentage shown then.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target))
        _from = timer->getPercentage();
}

void ProgressTo::update(float progress)
{
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget()))
        timer->setPercentage(_from + (_to - _from) * progress);
}

ProgressTo* ProgressTo::clone() const
{
    return copyTagTo(create(_duration, _to));
}

} // namespace engine
