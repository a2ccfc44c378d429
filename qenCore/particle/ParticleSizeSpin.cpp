/*
 * Draws the start and end of a new particle's size or spin and turns their difference into a
 * change per second.
 */
#include "qenCore/particle/ParticleSizeSpin.h"

#include "qenCore/particle/ParticleRandom.h"

#include <algorithm>

namespace cc {

ParticleSizeState newParticleSize(const ParticleSizeRange& range, bool keepStartSize, float life,
                                  const float* batchStart, ParticleRandom& random)
{
    ParticleSizeState state;
    state.size = batchStart ? *batchStart : std::max(0.f, random.around(range.start, range.startVariance));
    if (keepStartSize || life <= 0.f) return state;
    const float end = std::max(0.f, random.around(range.end, range.endVariance));
    // From size 10 to 30 over 2 seconds the change is 10 per second.
    state.delta = (end - state.size) / life;
    return state;
}

ParticleSpinState newParticleSpin(const ParticleSpinRange& range, float life, ParticleRandom& random)
{
    // Drawn once for both ends, so it shifts the whole turn without altering its speed: an offset
    // of 15 turns 0 to 90 into 15 to 105.
    const float offset = random.around(range.offset, range.offsetVariance);
    ParticleSpinState state;
    state.rotation = offset + random.around(range.start, range.startVariance);
    const float end = offset + random.around(range.end, range.endVariance);
    state.delta = life > 0.f ? (end - state.rotation) / life : 0.f;
    return state;
}

} // namespace cc
