#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Moves a ProgressTimer's percentage from its current value to `percent` over the duration.
// On any other node it does nothing.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ProgressTo* clone() const override;

protected:
    ProgressTo(float duration, float percent) : ActionInterval(duration), _to(percent) {}

    float _to;
    float _from = 0.f;
};

} // namespace engine
