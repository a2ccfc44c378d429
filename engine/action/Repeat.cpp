/*
 * Supplies ChainAction with one action as a row of equally long segments.
 */
#include "engine/action/Repeat.h"

#include <algorithm>

namespace engine {

// The action must not be null, as its duration is read here; create checks that.
Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ChainAction(static_cast<float>(static_cast<double>(std::max(0.f, action->getDuration())) * times)),
      _inner(action), _times(times)
{
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    return action ? autoreleased(new Repeat(action, times)) : nullptr;
}

double Repeat::segmentStart(std::size_t index) const
{
    // Multiplied rather than summed up, so rounding does not build up: with length 0.5, repetition
    // 3 starts at 1.5.
    return static_cast<double>(std::max(0.f, _inner->getDuration())) * static_cast<double>(index);
}

Repeat* Repeat::clone() const
{
    return copyTagTo(autoreleased(new Repeat(_inner->clone(), _times)));
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* back = _inner->reverse();
    return back ? autoreleased(new Repeat(back, _times)) : nullptr;
}

} // namespace engine
