#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <string>
#include <vector>

namespace qen {

// An item record of editor table 12; fields keep their editor numbers.
struct Item {
    cc::AnimationID f1; // icon
    std::string f0;
    std::string f2;
    std::string f3;
    cc::AnimationID f4; // alternate (time-limited or doubled) icon
    cc::AnimationID f5; // reward-list icon
    cc::AnimationID f6;
};

// The sixteen items, records 0 to 15 of table 12, indexed by ItemType.
class RDItemData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::Item;
    static constexpr int kTable = 12;
    static constexpr int kCount = 16;

    bool init() override;
    // The item at list position i, or null.
    const Item* getItemByType(int i) const;

private:
    std::vector<Item> _items;
};

} // namespace qen
