#pragma once

#include "qenCore/base/SingletonT.h"

// The super-discount gift offer's stored state. So far only its daily refresh exists; the
// offer plan arrives with the player-data issue. Every value lives in the settings store.
class SuperDiscountGiftConfig : public cc::SingletonT<SuperDiscountGiftConfig> {
public:
    // The daily refresh: both pop-up switches on ("S_SDGFormPopEnableByEveryDay",
    // "S_SDGFormPopEnableByEveryDay_CountDownTime"), the button start time
    // "S_SDGBTNSTARTTIMESTAMP" -1, then `disposeCancelPlan`.
    void refreshParaEveryDay() const;
    // When a cancel was confirmed ("S_MAKESURECANCELPLAN"), the plan ("S_PopSDGFormPlan")
    // stops and the confirmation is cleared.
    void disposeCancelPlan() const;

private:
    friend class cc::SingletonT<SuperDiscountGiftConfig>;
    SuperDiscountGiftConfig() = default;
};
