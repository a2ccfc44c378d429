#pragma once

#include "engine/action/ProgressFromTo.h"

// Animates a vertical progress timer between two percentages (0 to 100) together with its
// level marker: the child with tag 61, kept at the bar's filled height.
class uiProgressFromTo : public engine::ProgressFromTo {
public:
    static constexpr int kMarkerTag = 61;

    static uiProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    void update(float time) override;
    uiProgressFromTo* clone() const override;
    // The same animation from `to` back to `from`.
    uiProgressFromTo* reverse() const override;

private:
    using engine::ProgressFromTo::ProgressFromTo;
};
