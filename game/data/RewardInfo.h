/*
 * Holds a reward's item type, count and time limit, and compares equal only when all three match.
 */
#pragma once

#include "game/data/ItemType.h"

#include <cstdint>

// One reward, passed by value.
struct RewardInfo {
    ItemType type = ItemGold;
    int32_t count = 0;
    bool timeLimited = false;

    friend bool operator==(const RewardInfo& a, const RewardInfo& b)
    {
        return a.type == b.type && a.count == b.count && a.timeLimited == b.timeLimited;
    }
};
