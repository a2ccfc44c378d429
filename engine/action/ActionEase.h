#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Base of the eases: wraps a timed action and passes it eased progress. The ease has the
// wrapped action's duration; it starts and stops the action with itself.
class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return _inner.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override { return nullptr; }

protected:
    explicit ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), _inner(inner) {}

    // The eased progress for `progress`.
    virtual float ease(float progress) const = 0;

    RefPtr<ActionInterval> _inner;
};

} // namespace engine
