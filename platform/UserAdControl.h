#pragma once

#include "game/data/UserAdControlService.h"
#include "qenCore/base/SingletonT.h"

// The advertisement-user classification. So far it holds the two stored values the daily
// reset of level progress touches: the first-show-full interstitial mode
// ("firstShowFullAd") and today's video revive count ("EveryDayRevialTimes"). The pay
// classification arrives with the platform issue. Installs itself as the game's
// `UserAdControlService` when created.
class UserAdControl : public cc::SingletonT<UserAdControl>, public UserAdControlService {
public:
    // Reads both stored values (called once during start-up loading).
    void load();

    bool getIsFirstShowFull() const override { return _isFirstShowFull; }
    // Sets and stores "firstShowFullAd".
    void setIsFirstShowFull(bool value) override;
    int getEveryDayRevialTimes() const override { return _everyDayRevialTimes; }
    // Sets and stores "EveryDayRevialTimes".
    void setEveryDayRevialTimes(int value) override;

private:
    friend class cc::SingletonT<UserAdControl>;
    UserAdControl();

    bool _isFirstShowFull = false;
    int _everyDayRevialTimes = 0;
};
