#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RewardInfo.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qen {

// A slot of the lucky wheel (editor table 13).
struct TurntableItem {
    int type = 0;          // f0, item type
    int8_t count = 0;      // f1
    int8_t weight = 0;     // f2
    std::string animation; // f3, animation name
    bool alternate = false; // f4 != 0: the alternate animation
};

// A slot of the win-coin wheel (editor table 29).
struct WinCoinTurntableItem {
    RewardInfo reward;        // through the record's last link, in the table it names
    cc::AnimationID animation; // f1
    int weight = 0;           // f0
};

// The lucky wheel (every record of table 13) and the win-coin wheel (every record of
// table 29), in table order.
class RDTurntableData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::Turntable;
    static constexpr int kTable = 13;
    static constexpr int kWinCoinTable = 29;

    bool init() override;
    const std::vector<TurntableItem>& getItems() const { return _items; }
    const std::vector<WinCoinTurntableItem>& getWinCoinItems() const { return _winCoinItems; }

private:
    std::vector<TurntableItem> _items;
    std::vector<WinCoinTurntableItem> _winCoinItems;
};

} // namespace qen
