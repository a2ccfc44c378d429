/*
 * Runs an animation's timelines in the order they were added, at times wrapped to its duration
 * when looping.
 */
#include "engine/skeleton/SkeletalAnimation.h"

#include <cmath>

namespace engine {

void SkeletalAnimation::addTimeline(std::unique_ptr<Timeline> timeline)
{
    if (timeline)
        _timelines.push_back(std::move(timeline));
}

void SkeletalAnimation::apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<SkeletonEvent>* events) const
{
    if (loop && _duration > 0.f) {
        // With a duration of 2, times 1.5 and 2.5 become 1.5 and 0.5.
        time = std::fmod(time, _duration);
        if (lastTime > 0.f)
            lastTime = std::fmod(lastTime, _duration);
    }
    for (const auto& timeline : _timelines)
        timeline->apply(skeleton, lastTime, time, events);
}

} // namespace engine
