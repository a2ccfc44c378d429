#pragma once

#include "qenCore/base/SingletonT.h"

// The sign-in calendars. So far only the daily flag exists, which the first load of a day
// sets; the calendars arrive with the player-data issue.
class SignInManager : public cc::SingletonT<SignInManager> {
public:
    // A new calendar day has begun since the game started (set by level progress).
    bool isNewDay = false;

private:
    friend class cc::SingletonT<SignInManager>;
    SignInManager() = default;
};
