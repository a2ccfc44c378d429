#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RewardInfo.h"
#include "game/data/RunDataManager.h"

#include <cstdint>
#include <vector>

namespace qen {

// A reward of the video offered after a lost level (editor table 30).
struct LoseVideoRewardItem {
    RewardInfo reward; // through the record's last link, in the table it names
    int8_t weight = 0; // f0
};

// Every record of table 30, in table order.
class RDLoseVideoData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::LoseVideo;
    static constexpr int kTable = 30;

    bool init() override;
    const std::vector<LoseVideoRewardItem>& getItems() const { return _items; }

private:
    std::vector<LoseVideoRewardItem> _items;
};

} // namespace qen
