#pragma once

#include <cstdint>

namespace cc {

// The emitter's own generator: a linear congruential sequence, seeded once for each batch
// of new particles, so one batch costs one draw of the process-wide generator however many
// values it needs.
class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed) : _seed(seed) {}
    // Seeded from the process-wide 48-bit generator (lrand48).
    static ParticleRandom fromPlatform();

    // The next value, in [-1, 1): seed = seed x 134775813 + 1, then the float whose exponent
    // is that of 2.0 and whose mantissa starts with the seed's low 15 bits, minus 3.
    float next();
    // The next value mapped to [0, 1).
    float next01() { return (next() + 1.f) * 0.5f; }
    // v + next() x variance.
    float around(float value, float variance) { return value + next() * variance; }

    uint32_t seed() const { return _seed; }

private:
    uint32_t _seed;
};

} // namespace cc
