/*
 * Pins the exact output of ParticleRandom for a known seed and its repeatability. It also shows
 * that fromPlatform takes its seed from the process-wide state that srand48 sets.
 */
#include "qenCore/particle/ParticleRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using cc::ParticleRandom;

TEST(ParticleRandomTest, SequenceFollowsTheSeed)
{
    ParticleRandom random(0);
    // Seeds 1 and 134775814: low 15 bits 1 and 1030, so -1 + 1/16384 and -1 + 1030/16384.
    EXPECT_FLOAT_EQ(random.next(), -1.f + 1.f / 16384.f);
    EXPECT_EQ(random.seed(), 1u);
    EXPECT_FLOAT_EQ(random.next(), -1.f + 1030.f / 16384.f);
    EXPECT_EQ(random.seed(), 134775814u);

    ParticleRandom a(12345);
    ParticleRandom b(12345);
    float low = 1.f;
    float high = -1.f;
    for (int i = 0; i < 20000; ++i) {
        const float value = a.next();
        ASSERT_EQ(value, b.next());
        ASSERT_GE(value, -1.f);
        // The upper bound is strict: the largest low 15 bits, 32767, give 32767/16384 - 1, about
        // 0.99994.
        ASSERT_LT(value, 1.f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, -0.99f);
    EXPECT_GT(high, 0.99f);
}

TEST(ParticleRandomTest, PlatformSeedComesFromTheProcessGenerator)
{
    srand48(77);
    const uint32_t first = ParticleRandom::fromPlatform().seed();
    // Seeded again because the first fromPlatform call draws from the shared state.
    srand48(77);
    EXPECT_EQ(ParticleRandom::fromPlatform().seed(), first);
}

} // namespace
