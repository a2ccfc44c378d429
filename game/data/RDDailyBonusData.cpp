/*
 * Loads the raw bytes of the seven days and turns a day's (type, count) pairs into rewards on
 * request.
 */
#include "game/data/RDDailyBonusData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDDailyBonusData::init()
{
    _days = readRecordList<DailyBonus>(kTable, kCount, [](const RecordReader& in) {
        DailyBonus day;
        for (int f = 0; f < 6; ++f) day.values[static_cast<std::size_t>(f)] = in.byte(f);
        return day;
    });
    return true;
}

const DailyBonus* RDDailyBonusData::getBonusRewardByType(int i) const
{
    return recordAt(_days, i);
}

std::vector<RewardInfo> RDDailyBonusData::getRewards(int day) const
{
    std::vector<RewardInfo> rewards;
    const DailyBonus* bonus = getBonusRewardByType(day);
    if (!bonus) return rewards;
    // Pair p sits at values 2p and 2p + 1: the bytes 1, 5, 0, 0, 3, 1 give five of item 1 and one
    // of item 3, with the middle pair dropped.
    for (std::size_t pair = 0; pair < 3; ++pair) {
        const int count = bonus->values[2 * pair + 1];
        if (count != 0) rewards.push_back(RewardInfo{static_cast<ItemType>(bonus->values[2 * pair]), count, false});
    }
    return rewards;
}

} // namespace qen
