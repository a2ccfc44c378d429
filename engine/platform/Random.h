#pragma once

#include <cstdlib>

namespace engine {

// The process-wide random generator the game uses: libc's 48-bit linear congruential family,
// so a seed gives the same sequence on every machine. Tests seed it to fix a run.
struct Random {
    static void seed(long value) { ::srand48(value); }
    // Uniform in [0, 2^31).
    static long next() { return ::lrand48(); }
    // Uniform in [0, 1).
    static double nextDouble() { return ::drand48(); }
};

} // namespace engine
