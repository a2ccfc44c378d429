#pragma once

namespace cc {

class ParticleRandom;

// A size and its change per second (one axis, or the single size).
struct ParticleSizeState {
    float size = 0.f;
    float delta = 0.f;
};

// Sampled from the size time lines: 24 to 27 for the single size, 29 to 32 for X and 34 to
// 37 for Y.
struct ParticleSizeRange {
    float start = 0.f;
    float startVariance = 0.f;
    float end = 0.f;
    float endVariance = 0.f;
};

// A new particle's size over `life` seconds: start = max(0, start +- variance), or the
// batch's first size when `batchStart` is given (one size per batch); the change reaches
// max(0, end +- variance) at the end of the life, or is 0 with `keepStartSize` or a life
// that is not positive.
ParticleSizeState newParticleSize(const ParticleSizeRange& range, bool keepStartSize, float life,
                                  const float* batchStart, ParticleRandom& random);

struct ParticleSpinState {
    float rotation = 0.f;
    float delta = 0.f;
};

// Sampled from the spin time lines 39 to 42 and the offset lines 59 and 60 (degrees).
struct ParticleSpinRange {
    float start = 0.f;
    float startVariance = 0.f;
    float end = 0.f;
    float endVariance = 0.f;
    float offset = 0.f;
    float offsetVariance = 0.f;
};

// A new particle's spin: one offset (offset +- variance) is added to both the start and the
// end spin, each drawn with its variance; the change reaches the end spin at the end of
// the life (0 for a life that is not positive).
ParticleSpinState newParticleSpin(const ParticleSpinRange& range, float life, ParticleRandom& random);

} // namespace cc
