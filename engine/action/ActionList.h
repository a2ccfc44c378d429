#pragma once

#include "engine/action/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

#include <vector>

namespace engine {

// The held action list of a sequence or a spawn.
using ActionList = std::vector<RefPtr<FiniteTimeAction>>;

// The non-null actions of `actions`, held, in order.
ActionList holdActions(const std::vector<FiniteTimeAction*>& actions);
// Whether one of the actions is endless.
bool anyEndless(const ActionList& actions);
// A fresh copy of every action, in order.
ActionList cloneActions(const ActionList& actions);
// The reverse of every action, in order or backwards; empty when one of them has no reverse.
ActionList reverseActions(const ActionList& actions, bool backwards);

} // namespace engine
