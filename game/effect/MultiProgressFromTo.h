#pragma once

#include "engine/action/ProgressFromTo.h"

// Animates a MultiProgressTimer from one percentage to another.
class MultiProgressFromTo : public engine::ProgressFromTo {
public:
    static MultiProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    void update(float time) override;
    MultiProgressFromTo* clone() const override;
    // The same animation from `to` back to `from`.
    MultiProgressFromTo* reverse() const override;

private:
    using engine::ProgressFromTo::ProgressFromTo;
};
