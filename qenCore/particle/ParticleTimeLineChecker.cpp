/*
 * Turns a time into a percentage of the whole span and interpolates between the two points around
 * it. `_index` names the segment's upper point and carries over between calls, so one checker
 * suits one playback at a time.
 */
#include "qenCore/particle/ParticleTimeLineChecker.h"

#include <cstddef>

namespace cc {

float ParticleTimeLineChecker::sample(float t, float total)
{
    if (!_line || _line->points.empty()) return 0.f;
    const auto& points = _line->points;
    const int count = static_cast<int>(points.size());
    if (count == 2 && points[0].value == points[1].value) return points[0].value;

    const float percent = total > 0.f ? t * 100.f / total : 0.f;
    const auto keyAt = [&](int i) { return points[static_cast<std::size_t>(i)].key; };
    const bool cached = _index >= 1 && _index < count && t != 0.f && percent >= keyAt(_index - 1) &&
                        percent < keyAt(_index);
    if (!cached) {
        // The first point whose key lies beyond the percentage; the last when none does.
        _index = count - 1;
        for (int i = 0; i < count; ++i) {
            if (keyAt(i) > percent) {
                _index = i;
                break;
            }
        }
    }
    if (_index == 0) return points[0].value;

    const ExtendParticleData::TimeLinePropertyData& from = points[static_cast<std::size_t>(_index - 1)];
    const ExtendParticleData::TimeLinePropertyData& to = points[static_cast<std::size_t>(_index)];
    const float span = to.key - from.key;
    // A zero span arises only past the end, when the last two keys coincide; dividing by it must
    // be avoided.
    if (span == 0.f) return to.value;
    // Keys 0 and 50 with values 10 and 20, sampled at 1 of 4 seconds: 25 percent gives 10 + 10 ×
    // 25 / 50 = 15.
    return from.value + (to.value - from.value) * (percent - from.key) / span;
}

} // namespace cc
