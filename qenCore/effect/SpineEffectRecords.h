#pragma once

#include <string>

// What a skeletal particle effect reads of the game's effect tables. The tables belong to
// the game's runtime data, which sits above this library; the game installs its reader
// once at start-up (SpineParticleEffect::setRecords).
class SpineEffectRecords {
public:
    // One new-style effect record.
    struct NewEffect {
        std::string skeleton;   // skeleton file name
        std::string animation;  // animation name
        std::string boneGroup;  // particle group attached to each bone
        std::string bones;      // bone names separated by ","
        std::string mainGroup;  // particle group shown with the skeleton
    };

    virtual ~SpineEffectRecords() = default;
    // The particle group named by effect record `row`; empty when there is no such record.
    virtual std::string getEffectGroupName(int row) const = 0;
    // New effect `index` of `kind`; a neutral record (all texts empty) when there is none.
    virtual NewEffect getNewEffect(int kind, int index) const = 0;
};
