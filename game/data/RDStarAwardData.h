#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RewardInfo.h"
#include "game/data/RunDataManager.h"

#include <vector>

namespace qen {

// The star awards of editor table 14. Record r repeats the rewards of its links (into
// table 15) f0 times, in link order, into one flat reward list; its count is f0 times its
// link count (0 for a record that would add more than kMaxRewardsPerRecord).
class RDStarAwardData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::StarAward;
    static constexpr int kTable = 14;
    // The most rewards one record may add; a record asking for more adds none.
    static constexpr int kMaxRewardsPerRecord = 32767;

    bool init() override;
    // The sum of the counts of records 0 to i: where record i's rewards end in the flat
    // list. 0 when i is out of range.
    int getStarAwardCount(int i) const;
    const std::vector<RewardInfo>& getRewards() const { return _rewards; }
    const std::vector<int>& getCounts() const { return _counts; }

private:
    std::vector<RewardInfo> _rewards;
    std::vector<int> _counts;
};

} // namespace qen
