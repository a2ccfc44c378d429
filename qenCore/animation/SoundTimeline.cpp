#include "qenCore/animation/SoundTimeline.h"

#include "qenCore/sound/SoundManager.h"

#include <algorithm>

namespace cc {

namespace {

// Stands for "the end of the old loop" when a wrap left no key of the new loop reached.
constexpr float kPastEveryKey = 2147483648.f;

} // namespace

SoundTimeline::SoundTimeline(std::vector<float> times, std::vector<int> soundIds)
    : _times(std::move(times)), _soundIds(std::move(soundIds))
{
    const std::size_t keys = std::min(_times.size(), _soundIds.size());
    _times.resize(keys);
    _soundIds.resize(keys);
}

int SoundTimeline::findKeyToPlay(float lastTime, float time) const
{
    if (_times.empty()) return -1;
    if (_times.front() > time) {
        if (time >= lastTime) return -1;
        time = kPastEveryKey;
    }
    if (time < lastTime) lastTime = -1.f;
    // Bisection for the last key not after `time`; the first key is not after it, so there is
    // one. Keys out of order (a damaged file) still give an index inside the list.
    std::size_t low = 0, high = _times.size();
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (_times[middle] <= time) {
            low = middle;
        } else {
            high = middle;
        }
    }
    const int key = static_cast<int>(low);
    const float keyTime = _times[low];
    return keyTime > lastTime && keyTime < time ? key : -1;
}

void SoundTimeline::apply(engine::Skeleton&, float lastTime, float time, std::vector<engine::SkeletonEvent>*)
{
    const int key = findKeyToPlay(lastTime, time);
    if (key >= 0) SoundManager::getInstance().playSound(_soundIds[key], false);
}

} // namespace cc
