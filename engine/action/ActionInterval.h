#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

// An action that runs over its duration. `step(dt)` adds dt to the elapsed time and calls
// `update(progress)` with progress = elapsed / duration clamped to 0..1.
//
// Ending on the right frame: the elapsed time is kept in double precision and the action
// counts as finished once it is within kTimeEpsilon (0.1 ms, well below a 1/60 s frame) of
// its duration. So an action of 0.2 s stepped by 1/60 s ends on the 12th frame even though
// twelve float steps of 1/60 do not add up to exactly 0.2f. The step that finishes the
// action always calls update(1) exactly, and a duration of 0 (or less) finishes on the first
// step with update(1). The first step after a start counts its whole dt: the action was
// started before the frame began, so a frame of time has passed for it.
//
// Game code subclasses this: pass the duration to the constructor, override
// `startWithTarget` (call the base), `update`, `clone` and, where it has one, `reverse`.
class ActionInterval : public FiniteTimeAction {
public:
    static constexpr double kTimeEpsilon = 1e-4;

    float getElapsed() const { return static_cast<float>(_elapsed); }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double _elapsed = 0.0;
    bool _firstTick = true;
};

} // namespace engine
