#pragma once

namespace cc {

// How a player plays its animation.
enum AniPlayState : int {
    AniPlayLoop = 0,
    AniPlayOnce = 1,
    AniPlayStop = 2,
};

// Which way a player plays its animation.
enum AniPlayType : int {
    AniPlayForward = 0,
    AniPlayBackward = 1,
};

// The value animation players are created from: which animation (class id, mapped to a file
// name by the scene tables), which of its actions, the step carried with it, and how it
// plays. Copied by value; two ids are equal only when all six fields are.
struct AnimationID {
    int classId = -1;
    int actionId = -1;
    int stepId = 0;
    bool selfUpdate = true;
    AniPlayState playState = AniPlayLoop;
    AniPlayType playType = AniPlayForward;

    // True when both the class and the action are set (not negative).
    bool isValid() const { return classId >= 0 && actionId >= 0; }

    friend bool operator==(const AnimationID& a, const AnimationID& b)
    {
        return a.classId == b.classId && a.actionId == b.actionId && a.stepId == b.stepId && a.selfUpdate == b.selfUpdate
            && a.playState == b.playState && a.playType == b.playType;
    }
    friend bool operator!=(const AnimationID& a, const AnimationID& b) { return !(a == b); }
};

} // namespace cc
