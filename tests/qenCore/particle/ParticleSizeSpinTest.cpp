/*
 * Checks how a new particle gets its start value and its change per second, for size and for
 * rotation. Both follow (end - start) / life, with a change of 0 when the life is 0. Fixed cases
 * use variances of 0, so the random generator cannot affect the result; the varied cases check
 * bounds and the values that must be shared.
 */
#include "qenCore/particle/ParticleSizeSpin.h"

#include "qenCore/particle/ParticleRandom.h"

#include <gtest/gtest.h>

namespace {

using cc::ParticleRandom;

TEST(ParticleSizeSpinTest, SizesGrowTowardsTheirEndAndNeverStartBelowZero)
{
    struct Case {
        const char* what;
        cc::ParticleSizeRange range;
        bool keep;
        float life;
        float size, delta;
    };
    // The range reads start, start variance, end, end variance. "grows" gives (30 - 10) / 2 = 10
    // per second and "shrinks" gives (0 - 10) / 0.5 = -20.
    const Case cases[] = {
        {"grows", {10.f, 0.f, 30.f, 0.f}, false, 2.f, 10.f, 10.f},
        {"shrinks", {10.f, 0.f, 0.f, 0.f}, false, 0.5f, 10.f, -20.f},
        {"keeps its start size", {10.f, 0.f, 30.f, 0.f}, true, 2.f, 10.f, 0.f},
        {"negative start and end read as 0", {-5.f, 0.f, -8.f, 0.f}, false, 1.f, 0.f, 0.f},
        {"no life, no change", {10.f, 0.f, 30.f, 0.f}, false, 0.f, 10.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleRandom random(1);
        const cc::ParticleSizeState state = cc::newParticleSize(c.range, c.keep, c.life, nullptr, random);
        EXPECT_FLOAT_EQ(state.size, c.size);
        EXPECT_FLOAT_EQ(state.delta, c.delta);
    }

    ParticleRandom random(9);
    // A start of 20 with variance 19 can fall anywhere from 1 to 39, while the end stays at 20.
    const cc::ParticleSizeRange varied{20.f, 19.f, 20.f, 0.f};
    const cc::ParticleSizeState first = cc::newParticleSize(varied, false, 1.f, nullptr, random);
    EXPECT_GE(first.size, 1.f);
    EXPECT_LE(first.size, 39.f);
    for (int i = 0; i < 5; ++i) {
        // The generator has moved on since the first call, so the equal size can only come from
        // the pointer passed in.
        const cc::ParticleSizeState next = cc::newParticleSize(varied, false, 1.f, &first.size, random);
        EXPECT_EQ(next.size, first.size) << "one size per batch";
        EXPECT_FLOAT_EQ(next.delta, 20.f - first.size);
    }
}

TEST(ParticleSizeSpinTest, SpinSharesOneOffsetBetweenStartAndEnd)
{
    ParticleRandom fixed(1);
    // Rotation is start plus offset, 10 + 5 = 15; the offset cancels out of the change, (90 - 10)
    // / 2 = 40.
    const cc::ParticleSpinState plain = cc::newParticleSpin({10.f, 0.f, 90.f, 0.f, 5.f, 0.f}, 2.f, fixed);
    EXPECT_FLOAT_EQ(plain.rotation, 15.f);
    EXPECT_FLOAT_EQ(plain.delta, 40.f);

    ParticleRandom random(3);
    for (int i = 0; i < 100; ++i) {
        // Only the offset varies: it moves the start but never the change.
        const cc::ParticleSpinState state = cc::newParticleSpin({0.f, 0.f, 60.f, 0.f, 0.f, 180.f}, 1.f, random);
        ASSERT_GE(state.rotation, -180.f);
        ASSERT_LE(state.rotation, 180.f);
        ASSERT_NEAR(state.delta, 60.f, 1e-3f);
    }
    ParticleRandom again(1);
    // With no life the change is exactly 0, not 80 divided by 0.
    EXPECT_EQ(cc::newParticleSpin({10.f, 0.f, 90.f, 0.f, 5.f, 0.f}, 0.f, again).delta, 0.f);
}

} // namespace
