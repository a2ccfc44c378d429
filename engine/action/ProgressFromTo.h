#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Moves a ProgressTimer's percentage from `fromPercent` to `toPercent` over the duration.
// On any other node it does nothing.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);

    void update(float progress) override;
    ProgressFromTo* clone() const override;
    // The same sweep backwards.
    ProgressFromTo* reverse() const override;

protected:
    ProgressFromTo(float duration, float fromPercent, float toPercent)
        : ActionInterval(duration), _from(fromPercent), _to(toPercent)
    {
    }

    float _from;
    float _to;
};

} // namespace engine
