#include "platform/UserAdControl.h"

#include "engine/platform/UserDefault.h"

namespace {
constexpr const char* kFirstShowFullKey = "firstShowFullAd";
constexpr const char* kRevialTimesKey = "EveryDayRevialTimes";
} // namespace

UserAdControl::UserAdControl()
{
    UserAdControlService::install(this);
}

void UserAdControl::load()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    _isFirstShowFull = store->getBoolForKey(kFirstShowFullKey, false);
    _everyDayRevialTimes = store->getIntegerForKey(kRevialTimesKey, 0);
}

void UserAdControl::setIsFirstShowFull(bool value)
{
    _isFirstShowFull = value;
    engine::UserDefault::getInstance()->setBoolForKey(kFirstShowFullKey, value);
}

void UserAdControl::setEveryDayRevialTimes(int value)
{
    _everyDayRevialTimes = value;
    engine::UserDefault::getInstance()->setIntegerForKey(kRevialTimesKey, value);
}
