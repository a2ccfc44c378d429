#pragma once

#include "game/data/ItemType.h"
#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <cstdint>
#include <map>
#include <string>

namespace qen {

// One mission of the event map.
struct EventAttribute {
    std::string name;
    uint16_t requiredScore = 0;
    int16_t rewardCount = 0;
    cc::AnimationID rewardIcon;
    ItemType rewardType = ItemGold;
};

// The event missions by mission index. Its initialisation reads no editor table, so the
// map stays empty unless the event code fills it.
class RDEventMissionData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::EventMission;

    bool init() override { return true; }
    const std::map<int, EventAttribute>& getMissions() const { return _missions; }
    std::map<int, EventAttribute>& missions() { return _missions; }

private:
    std::map<int, EventAttribute> _missions;
};

} // namespace qen
