/*
 * Lays actions end to end by giving ChainAction the start time of each one.
 */
#include "engine/action/Sequence.h"

#include <algorithm>

namespace engine {

namespace {

float totalDuration(const ActionList& actions)
{
    double total = 0.0;
    for (const auto& action : actions)
        total += std::max(0.f, action->getDuration());
    return static_cast<float>(total);
}

} // namespace

// The base comes first, so the durations are summed before the list is moved away; anyEndless then
// reads the moved list.
Sequence::Sequence(ActionList actions)
    : ChainAction(totalDuration(actions)), _actions(std::move(actions)), _endless(anyEndless(_actions))
{
    double start = 0.0;
    for (const auto& action : _actions) {
        // Durations 1, 2 and 0.5 give starts 0, 1 and 3. A negative duration counts as zero, as in
        // the total.
        _starts.push_back(start);
        start += std::max(0.f, action->getDuration());
    }
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    ActionList held = holdActions(actions);
    return held.empty() ? nullptr : autoreleased(new Sequence(std::move(held)));
}

Sequence* Sequence::clone() const
{
    return copyTagTo(autoreleased(new Sequence(cloneActions(_actions))));
}

Sequence* Sequence::reverse() const
{
    ActionList reversed = reverseActions(_actions, true);
    return reversed.empty() ? nullptr : autoreleased(new Sequence(std::move(reversed)));
}

} // namespace engine
