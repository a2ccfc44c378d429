#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <string>
#include <vector>

namespace qen {

// A shop entry of editor table 8; fields keep their editor numbers.
struct GoodsInfo {
    std::string f0;
    cc::AnimationID f1;
    int f2 = 0;
    int f3 = 0;
    int f4 = 0;
    int f5 = 0;
};

// Every record of table 8, in table order.
class RDShopData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::Shop;
    static constexpr int kTable = 8;

    bool init() override;
    const std::vector<GoodsInfo>& getGoods() const { return _goods; }

private:
    std::vector<GoodsInfo> _goods;
};

} // namespace qen
