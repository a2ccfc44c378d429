/*
 * Resets the offer's daily state directly in the settings store, keeping no copy in the object.
 */
#include "game/data/SuperDiscountGiftConfig.h"

#include "engine/platform/UserDefault.h"

void SuperDiscountGiftConfig::refreshParaEveryDay() const
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("S_SDGFormPopEnableByEveryDay", true);
    store->setBoolForKey("S_SDGFormPopEnableByEveryDay_CountDownTime", true);
    store->setIntegerForKey("S_SDGBTNSTARTTIMESTAMP", -1);
    disposeCancelPlan();
}

void SuperDiscountGiftConfig::disposeCancelPlan() const
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // An absent flag reads as false, so a plan without a confirmed cancel survives the daily
    // refresh.
    if (!store->getBoolForKey("S_MAKESURECANCELPLAN", false)) return;
    store->setBoolForKey("S_PopSDGFormPlan", false);
    // Further calls do nothing until the flag is set again.
    store->setBoolForKey("S_MAKESURECANCELPLAN", false);
}
