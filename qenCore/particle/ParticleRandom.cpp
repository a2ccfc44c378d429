/*
 * Steps the seed and builds a float straight from its bits, without a division.
 */
#include "qenCore/particle/ParticleRandom.h"

#include <cstdlib>
#include <cstring>

namespace cc {

ParticleRandom ParticleRandom::fromPlatform()
{
    return ParticleRandom(static_cast<uint32_t>(lrand48()));
}

float ParticleRandom::next()
{
    _seed = _seed * 134775813u + 1u;
    // Low bits of 0x4000 give 0x40400000, which is 3.0, so the result is 0; low bits of 0 give -1.
    const uint32_t bits = 0x40000000u | ((_seed & 0x7FFFu) << 8);
    float value = 0.f;
    std::memcpy(&value, &bits, sizeof value);
    return value - 3.f;
}

} // namespace cc
