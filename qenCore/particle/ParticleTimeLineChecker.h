#pragma once

#include "qenCore/particle/ExtendParticleData.h"

namespace cc {

// Samples one time line of a description over a life (an emitter's duration or a
// particle's life). It remembers the segment of its last sample, so steady playback reads
// the line without searching; a jump outside that segment (time going back, a restart)
// finds the segment again.
class ParticleTimeLineChecker {
public:
    ParticleTimeLineChecker() = default;
    explicit ParticleTimeLineChecker(const ExtendParticleData::TimeLine* line) : _line(line) {}

    // Attaches another line (null = none) and forgets the cached segment.
    void attach(const ExtendParticleData::TimeLine* line)
    {
        _line = line;
        _index = -1;
    }
    const ExtendParticleData::TimeLine* getTimeLine() const { return _line; }
    int getIndex() const { return _index; }

    // The value at time t of `total` seconds: 0 without a line (or without points); a line of
    // two equal values gives that value; otherwise the straight line through the segment
    // around t × 100 / total percent, extended past the last key. Before the first key, with
    // a single point, or with `total` not positive (read as 0 percent) the first point's
    // value holds.
    float sample(float t, float total);

private:
    const ExtendParticleData::TimeLine* _line = nullptr;
    int _index = -1;
};

} // namespace cc
