#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {
class AniPlayer;
}

namespace qen {

// The scene a tutorial step list belongs to (0 or 1 in the editor's tutorial table).
using SceneType = int;

// A scene tutorial step of editor table 2.
struct Teach_Element {
    int16_t id = 0;             // f0
    std::string text;           // f3
    cc::AnimationID animation1; // f1
    cc::AnimationID animation2; // f2
    int target = 10;            // target record of the first link; 10 without links
};

// A new-style tutorial step of editor table 31, keyed by its f0.
struct NewTeach {
    int key = 0;              // f0
    cc::AnimationID icon;     // f1
    int16_t index = 0;        // f2, the tutorial index
};

// Tutorial steps: init() reads the new steps (table 31); readFromEditor() reads the scene
// steps (table 2) into the lists of scene types 0 and 1.
class RDTeachData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::Teach;
    static constexpr int kTable = 2;
    static constexpr int kNewTeachTable = 31;

    bool init() override;
    // Each record of table 2 goes to scene type 0 when its f4 is 0 and to scene type 1
    // otherwise; the two lists are then added under their scene types (a list already
    // there stays).
    void readFromEditor();

    // The step list of a scene type (empty when there is none).
    const std::vector<Teach_Element>& getTeachData(SceneType scene) const;
    // Step i of the scene type's list, or null.
    const Teach_Element* getTeachElementByType(SceneType scene, int i) const;

    // The tutorial index (f2) of the new step under `key` (read as unsigned 16-bit), or -1.
    int getNewTeachIndex(int key) const;
    // A new animation player for the new step's icon; null when there is no such step or
    // its class or action id is negative.
    cc::AniPlayer* getNewTeachIcon(int key) const;

private:
    const NewTeach* newTeach(int key) const;

    std::map<SceneType, std::vector<Teach_Element>> _scenes;
    std::map<uint16_t, NewTeach> _newTeach;
};

} // namespace qen
