#pragma once

#include "engine/skeleton/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

// One animation of a skeleton: a named set of timelines. Its duration is the time of its last key frame.
class SkeletalAnimation {
public:
    SkeletalAnimation(std::string name, float duration) : _name(std::move(name)), _duration(duration) {}
    SkeletalAnimation(const SkeletalAnimation&) = delete;
    SkeletalAnimation& operator=(const SkeletalAnimation&) = delete;

    const std::string& getName() const { return _name; }
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    // Appends a timeline; it is applied after the ones before it. The duration is unchanged.
    void addTimeline(std::unique_ptr<Timeline> timeline);
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return _timelines; }

    // Poses `skeleton` at `time` and calls every timeline with (lastTime, time). When `loop`
    // is set and the duration is positive, both times are first taken modulo the duration
    // (a negative lastTime stays as it is), so a wrap shows as time < lastTime. Fired events
    // are appended to `events` when it is not null.
    void apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<SkeletonEvent>* events) const;

private:
    std::string _name;
    float _duration;
    std::vector<std::unique_ptr<Timeline>> _timelines;
};

} // namespace engine
