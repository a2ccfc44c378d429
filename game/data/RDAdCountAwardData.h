#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RewardInfo.h"
#include "game/data/RunDataManager.h"

#include <vector>

namespace qen {

// A reward by count of ads watched (editor table 19).
struct AdCountAward {
    int threshold = 0;               // f0, ads watched
    std::vector<RewardInfo> rewards; // one per link (into table 15), in link order
};

// Every record of table 19, in table order.
class RDAdCountAwardData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::AdCountAward;
    static constexpr int kTable = 19;

    bool init() override;
    const std::vector<AdCountAward>& getAwards() const { return _awards; }

private:
    std::vector<AdCountAward> _awards;
};

} // namespace qen
