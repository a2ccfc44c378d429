#pragma once

#include "qenCore/base/SingletonT.h"

// The player's level progress. Only the values the start-up screens read exist so far; the
// progress itself arrives with the level-play issue.
class LevelManager : public cc::SingletonT<LevelManager> {
public:
    // The level being started is a tower level.
    bool isTowerMode = false;

private:
    friend class cc::SingletonT<LevelManager>;
    LevelManager() = default;
};
