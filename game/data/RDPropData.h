#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qen {

// A prop (booster) record of editor table 3; fields keep their editor numbers.
struct Prop {
    cc::AnimationID f0;
    cc::AnimationID f1;
    int f2 = 0;
    int f3 = 0;
    int8_t f4 = 0;
    int8_t f5 = 0;
    int8_t f6 = 0;
    cc::AnimationID f7;
    cc::AnimationID f8;
    std::string f9;
    cc::AnimationID f10;
};

// The nine props, records 0 to 8 of table 3, by prop type.
class RDPropData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::Prop;
    static constexpr int kTable = 3;
    static constexpr int kCount = 9;

    bool init() override;
    // The prop at list position i, or null.
    const Prop* getPropByType(int i) const;

private:
    std::vector<Prop> _props;
};

} // namespace qen
