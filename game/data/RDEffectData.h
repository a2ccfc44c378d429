#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <array>
#include <string>
#include <vector>

namespace qen {

// An effect record of editor table 6; fields keep their editor numbers.
struct Effect {
    std::string f0;
    cc::AnimationID f1;
    std::string f2;
    std::string f3;
};

// A new-style effect record of editor table 20 (its field 0 is the group).
struct NewEffect {
    cc::AnimationID f1;
    std::string f2; // skeleton file name
    std::string f3; // animation name
    std::string f4; // bone group name
    std::string f5; // bone names, separated by ","
    std::string f6;
};

// The seven effects (records 0 to 6 of table 6) and the new effects of table 20, appended
// to six groups by their field 0.
class RDEffectData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::Effect;
    static constexpr int kTable = 6;
    static constexpr int kCount = 7;
    static constexpr int kNewEffectTable = 20;
    static constexpr int kGroupCount = 6;

    bool init() override;
    // The effect at list position i, or null.
    const Effect* getEffectByType(int i) const;
    // A copy of entry i of the group; group 3 always gives its entry 0. A group or entry
    // that does not exist gives a neutral record (animation id (-1, -1), empty texts).
    NewEffect getNewEffectByType(int group, int i) const;
    std::size_t getNewEffectCount(int group) const;

private:
    std::vector<Effect> _effects;
    std::array<std::vector<NewEffect>, kGroupCount> _newEffects;
};

} // namespace qen
