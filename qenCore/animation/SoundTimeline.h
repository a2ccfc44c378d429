#pragma once

#include "engine/skeleton/Timeline.h"

#include <vector>

namespace cc {

// Sound cues of the maker's editor, appended to a skeletal animation: each time the
// animation is applied from a previous time to a new time, the last key reached plays its
// sound (sound-table id, not looping) when its time lies strictly between the two. At most
// one sound plays per application, even when several keys were passed.
//
// After a wrap (the new time below the previous one) the keys count from the start of the
// loop, so the previous time counts as -1; when no key of the new loop is reached yet, the
// keys after the previous time up to the end of the old loop are searched instead.
class SoundTimeline : public engine::Timeline {
public:
    // One key per time, in the given order (the editor writes them ascending); the lists are
    // cut to the shorter one.
    SoundTimeline(std::vector<float> times, std::vector<int> soundIds);

    void apply(engine::Skeleton& skeleton, float lastTime, float time, std::vector<engine::SkeletonEvent>* events) override;

    // The index of the key whose sound an application from `lastTime` to `time` plays, or -1.
    int findKeyToPlay(float lastTime, float time) const;

    const std::vector<float>& getTimes() const { return _times; }
    const std::vector<int>& getSoundIds() const { return _soundIds; }

private:
    std::vector<float> _times;
    std::vector<int> _soundIds;
};

} // namespace cc
