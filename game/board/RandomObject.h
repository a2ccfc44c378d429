#pragma once

#include <cstdint>

// The level's own random generator: a 32-bit linear congruential generator with 15-bit
// output, so a level with a seed draws the same colours and drops on every play. While it
// has no seed (state 0) every request goes to the process-wide generator (lrand48), so an unseeded
// level differs from play to play.
class RandomObject {
public:
    // The largest value a seeded generator returns.
    static constexpr int kMaxSeededValue = 0x7FFF;

    // A new generator with state 0; the caller owns it.
    static RandomObject* create();

    RandomObject() = default;
    virtual ~RandomObject();

    // Sets the state; 0 leaves the generator unseeded.
    void randSeed(int seed);

    // Unseeded: lrand48() (0 to 2^31 - 1), state unchanged. Seeded: advances the state
    // (state * 214013 + 2531011, modulo 2^32) and returns its bits 16-30 (0 to 32767).
    // Should the state come back to 0, the generator is unseeded from then on.
    int rand();

    // A value between the smaller and the larger argument, both included:
    // lo + rand() mod (hi - lo + 1).
    int rand(int a, int b);

    int32_t state() const { return static_cast<int32_t>(_state); }
    // Whether draws come from the generator's own sequence rather than lrand48.
    bool isSeeded() const { return _state != 0; }

private:
    // Kept unsigned so the multiply wraps modulo 2^32 without overflow.
    uint32_t _state = 0;
};
