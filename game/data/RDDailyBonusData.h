#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RewardInfo.h"
#include "game/data/RunDataManager.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qen {

// One day of the daily bonus (editor table 7): fields 0 to 5 as signed 8-bit numbers, three
// (item type, count) pairs.
struct DailyBonus {
    std::array<int8_t, 6> values{};
};

// The seven days, records 0 to 6 of table 7.
class RDDailyBonusData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::DailyBonus;
    static constexpr int kTable = 7;
    static constexpr int kCount = 7;

    bool init() override;
    // The day at list position i, or null.
    const DailyBonus* getBonusRewardByType(int i) const;
    // The rewards of the day's pairs in order, without pairs of count 0, none of them
    // time-limited; empty for a day outside the list.
    std::vector<RewardInfo> getRewards(int day) const;

private:
    std::vector<DailyBonus> _days;
};

} // namespace qen
