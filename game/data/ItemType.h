#pragma once

// What a reward grants.
enum ItemType : int {
    ItemGold = 0,
    ItemHammer = 1,
    ItemCrossHammer = 2,
    ItemColourHammer = 3,
    ItemExtraMoves = 4,
    ItemRefresh = 5,
    ItemExchange = 6,
    ItemNothing7 = 7,
    ItemSignInCard = 8,
    ItemWheelTicket = 9,
    ItemNothing10 = 10,
    ItemPreLevelLine = 11,
    ItemPreLevelBomb = 12,
    ItemPreLevelColourBomb = 13,
    ItemUnlimitedEnergy = 14,
    ItemSecondaryGold = 15,
};

// The item types that may be granted as time-limited props: the six props and the three
// pre-level items (1-6, 11-13).
inline bool isTimeLimitableItem(int type)
{
    return (type >= ItemHammer && type <= ItemExchange) || (type >= ItemPreLevelLine && type <= ItemPreLevelColourBomb);
}
