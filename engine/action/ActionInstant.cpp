#include "engine/action/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float dt)
{
    // Marked done first: the work may stop this action (removing its node, for one).
    _done = true;
    update(1.f);
}

} // namespace engine
