#include "engine/action/ActionList.h"

namespace engine {

ActionList holdActions(const std::vector<FiniteTimeAction*>& actions)
{
    ActionList held;
    for (FiniteTimeAction* action : actions)
        if (action)
            held.emplace_back(action);
    return held;
}

bool anyEndless(const ActionList& actions)
{
    for (const auto& action : actions)
        if (action->isEndless())
            return true;
    return false;
}

ActionList cloneActions(const ActionList& actions)
{
    ActionList copies;
    for (const auto& action : actions)
        copies.emplace_back(action->clone());
    return copies;
}

ActionList reverseActions(const ActionList& actions, bool backwards)
{
    ActionList reversed;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        FiniteTimeAction* back = actions[backwards ? actions.size() - 1 - i : i]->reverse();
        if (!back)
            return {};
        reversed.emplace_back(back);
    }
    return reversed;
}

} // namespace engine
