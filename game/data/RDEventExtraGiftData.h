#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <vector>

namespace qen {

// An event-map gift record of editor table 11; fields keep their editor numbers.
struct EventExtraGiftInfo {
    int f0 = 0;          // count
    cc::AnimationID f1;  // icon
    int f2 = 0;          // weight
    int f3 = 0;          // item type
};

// Every record of table 11, in table order.
class RDEventExtraGiftData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::EventExtraGift;
    static constexpr int kTable = 11;

    bool init() override;
    const std::vector<EventExtraGiftInfo>& getGifts() const { return _gifts; }

private:
    std::vector<EventExtraGiftInfo> _gifts;
};

} // namespace qen
