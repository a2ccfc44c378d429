#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <string>

namespace qen {

// The general settings, record 0 of editor table 4; fields keep their editor numbers.
struct General {
    cc::AnimationID f0; // cell highlight of the props
    cc::AnimationID f1; // single hammer's mark
    cc::AnimationID f2; // cross hammer's centre mark
    cc::AnimationID f3; // colour hammer's centre mark
    cc::AnimationID f4;
    cc::AnimationID f5; // exchange arrow
    std::string f6;
    std::string f7;
    cc::AnimationID f8;
    cc::AnimationID f9;
    std::string f10; // swap-fail sound
    std::string f11;
    cc::AnimationID f12; // shuffle animation
    cc::AnimationID f13;
    cc::AnimationID f14;
    std::string f15;
    std::string f16;
    std::string f17;
    int f18 = 0;
    int f19 = 0;
};

class RDGeneralData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::General;
    static constexpr int kTable = 4;

    bool init() override;
    const General& getGeneralData() const { return _general; }

private:
    General _general;
};

} // namespace qen
