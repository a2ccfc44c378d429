/*
 * Interpolates a percentage over the action's run and passes it to a MultiProgressTimer, whose own
 * setPercentage spreads it over the segments.
 */
#include "game/effect/MultiProgressFromTo.h"

#include "game/effect/MultiProgressTimer.h"

MultiProgressFromTo* MultiProgressFromTo::create(float duration, float fromPercentage, float toPercentage)
{
    auto* action = new MultiProgressFromTo(duration, fromPercentage, toPercentage);
    action->autorelease();
    return action;
}

void MultiProgressFromTo::update(float time)
{
    // A target of another type is left untouched. From 20 to 80, time 0.25 sets 20 + 0.25 * 60 =
    // 35.
    if (auto* bar = dynamic_cast<MultiProgressTimer*>(_target)) {
        bar->setPercentage(_from + time * (_to - _from));
    }
}

MultiProgressFromTo* MultiProgressFromTo::clone() const
{
    return copyTagTo(create(getDuration(), _from, _to));
}

MultiProgressFromTo* MultiProgressFromTo::reverse() const
{
    return create(getDuration(), _to, _from);
}
