#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

// An action with no duration: its first step calls update(1), where it does its work, and it
// is done at once. Game code subclasses this and overrides `update` and `clone`.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    ActionInstant() = default;

private:
    bool _done = false;
};

} // namespace engine
