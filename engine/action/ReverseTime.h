#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Plays its action backwards in time: progress t is passed on as 1 - t. The action is
// started normally, so this suits actions whose update depends only on t and their start
// state (a Bézier or a spline played from its end, a fade played from the far end).
class ReverseTime : public ActionInterval {
public:
    // Null when `action` is null.
    static ReverseTime* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    ReverseTime* clone() const override;
    // A copy of the wrapped action.
    ActionInterval* reverse() const override;

protected:
    explicit ReverseTime(ActionInterval* action) : ActionInterval(action->getDuration()), _inner(action) {}

private:
    RefPtr<ActionInterval> _inner;
};

} // namespace engine
