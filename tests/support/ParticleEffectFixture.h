#pragma once

#include "qenCore/data/InputStream.h"
#include "qenCore/particle/ExtendParticleDataManager.h"
#include "tests/support/ParticleFileWriter.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Particle files for emitter and group tests: small descriptions whose time lines are
// constants or straight ramps, loaded into the process-wide particle manager.

// A time line holding `value` over the whole life, or going from `from` to `to`.
inline ParticleFile::TimeLine constantLine(int16_t type, Dec value)
{
    return {type, {}, {}, {{Dec(0), value}, {Dec(100), value}}};
}
inline ParticleFile::TimeLine rampLine(int16_t type, Dec from, Dec to)
{
    return {type, {}, {}, {{Dec(0), from}, {Dec(100), to}}};
}

// An emitter description that shows its particles: `amount` per emission (bursts or, when
// `continuous`, amount / life per second), a life of `life` seconds, size 10, unscaled,
// motionless, in a pool of `capacity`. Finite: `loops` loops of `duration` seconds, removed
// when done. Callers add lines and flags.
inline ParticleFile::Description emitterDescription(const std::string& namePath, bool continuous, Dec amount, Dec life,
                                                    int32_t capacity, Dec duration = Dec(1), int32_t loops = 1)
{
    ParticleFile::Description d;
    d.name = namePath.substr(namePath.rfind('\\') + 1);
    d.namePath = namePath;
    d.continuousEmission = continuous;
    d.totalParticles = capacity;
    d.duration = duration;
    d.loopForever = false;
    d.loopCount = loops;
    d.removeOnFinish = true;
    d.blendSource = 770;
    d.blendDestination = 1;
    d.timeLines = {constantLine(0, amount),    constantLine(1, life),      constantLine(24, Dec(10)),
                   constantLine(26, Dec(10)),  constantLine(9, Dec(100)),  constantLine(28, Dec(100))};
    return d;
}

// The line of `type` in `d` replaced (or added).
inline void setLine(ParticleFile::Description& d, ParticleFile::TimeLine line)
{
    for (auto& existing : d.timeLines) {
        if (existing.type == line.type) {
            existing = std::move(line);
            return;
        }
    }
    d.timeLines.push_back(std::move(line));
}

// A group `group` with one layer "main" holding `emitters` (names of descriptions that sit
// under "group\\main\\name").
inline ParticleFile::Group groupOf(const std::string& group, const std::vector<ParticleFile::Emitter>& emitters)
{
    ParticleFile::Layer layer;
    layer.name = "main";
    layer.emitters = emitters;
    ParticleFile::Group g;
    g.name = group;
    g.layers = {layer};
    return g;
}

// Loads `file` into the process-wide manager; false when it does not read back whole.
inline bool loadParticleFile(const ParticleFile& file)
{
    const std::string bytes = file.bytes();
    cc::InputStream stream(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return cc::ExtendParticleDataManager::getInstance().initWithStream(stream);
}

} // namespace testsupport
