#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <string>
#include <vector>

namespace qen {

// A combo reward record of editor table 5; fields keep their editor numbers.
struct Combo {
    cc::AnimationID f0;
    std::string f1;
    int f2 = 0;
};

// The five combo rewards, records 0 to 4 of table 5, by combo type.
class RDComboData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::Combo;
    static constexpr int kTable = 5;
    static constexpr int kCount = 5;

    bool init() override;
    // The combo at list position i, or null.
    const Combo* getComboByType(int i) const;

private:
    std::vector<Combo> _combos;
};

} // namespace qen
