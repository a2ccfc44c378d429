#pragma once

#include "qenCore/base/SingletonT.h"

// The returning-player callbacks: the hooks through which the game reports events that a
// reminder would follow. The stored reminder switches arrive with the player-state issue.
class CallBackSystem : public cc::SingletonT<CallBackSystem> {
public:
    // A hook without lasting effect (called by the start-up loader).
    void cleanAllCallBack() {}
    // Called when the application goes to the background: runs the road gifts' expiry test
    // (the caller ignores the answer, which is returned for tests).
    bool roadGiftCallBackRefresh();

private:
    friend class cc::SingletonT<CallBackSystem>;
    CallBackSystem() = default;
};
