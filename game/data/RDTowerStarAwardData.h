#pragma once

#include "game/data/ItemType.h"
#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <cstdint>
#include <map>
#include <vector>

namespace qen {

enum TowerAwardType : int {
    TowerAwardFirst = 0,
    TowerAwardSecond = 1,
};

struct TowerStarAward {
    cc::AnimationID icon;
    ItemType type = ItemGold;
    int8_t count = 0;
};

// One entry per tower stage, in stage order. Its initialisation reads no editor table, so
// the list stays empty unless the tower code fills it.
class RDTowerStarAwardData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::TowerStarAward;
    using Stage = std::map<TowerAwardType, std::vector<TowerStarAward>>;

    bool init() override { return true; }
    const std::vector<Stage>& getStages() const { return _stages; }
    std::vector<Stage>& stages() { return _stages; }

private:
    std::vector<Stage> _stages;
};

} // namespace qen
