#pragma once

#include "engine/math/Color.h"

#include <array>

namespace cc {

class ParticleRandom;

// The colour a batch of new particles is drawn from (channels 0..1).
struct ParticleColorSetting {
    engine::Color4F start{1.f, 1.f, 1.f, 1.f};
    engine::Color4F startVariance{0.f, 0.f, 0.f, 0.f};
    engine::Color4F end{1.f, 1.f, 1.f, 1.f};
    engine::Color4F endVariance{0.f, 0.f, 0.f, 0.f};

    // From the sampled values of the colour time lines 43 to 58 (0..255: start r, g, b, a,
    // start variance, end, end variance). An emitter with none of these lines draws plain
    // white without variance.
    static ParticleColorSetting fromTimeLines(const std::array<float, 16>& values, bool anyColorLine);
};

// A particle's colour and its change per second.
struct ParticleColorState {
    engine::Color4F color;
    engine::Color4F delta{0.f, 0.f, 0.f, 0.f};
};

// What a new particle's colour comes from besides the setting.
struct ParticleColorSources {
    // With the one-colour-per-batch flag: the batch's first particle, whose start colour
    // the others copy (null for the first itself, or without the flag).
    const engine::Color4F* batchStart = nullptr;
    // Written by the carrying emitter on a sub-emitter with the inherit-colour flag: the
    // particle then takes this colour and delta (null otherwise).
    const ParticleColorState* inherited = nullptr;
    // The carrying particle's colour delta, used by end-colour mode 4 (null = none).
    const engine::Color4F* inheritedDelta = nullptr;
};

// A new particle's colour over a life of `life` seconds. The start is start +- variance,
// clamped to 0..1, channel by channel (r, g, b, a drawn in turn). The change follows the
// end-colour mode: 0 towards end +- variance (clamped) on every channel, 1 none, 2 alpha
// only, 3 colour only, 4 the inherited delta (other modes: none). An inherited colour
// then replaces both. A life that is not positive gives no change.
ParticleColorState newParticleColor(const ParticleColorSetting& setting, int endColorMode, float life,
                                    const ParticleColorSources& sources, ParticleRandom& random);

} // namespace cc
