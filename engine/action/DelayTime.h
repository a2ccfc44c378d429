#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Waits for its duration and does nothing else.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    void update(float) override {}
    DelayTime* clone() const override;
    // A wait of the same length.
    DelayTime* reverse() const override;

protected:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

} // namespace engine
