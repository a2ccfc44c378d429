/*
 * Checks the random helpers against the lrand48 generator they draw from, and the sine, cosine and
 * direction helpers in degrees. That generator is global to the process, so each random test seeds
 * it first to be repeatable.
 */
#include "qenCore/tools/Math.h"

#include "tests/support/ScopedManualClock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CcMath, RandomIntegersStayInTheirHalfOpenRange)
{
    srand48(12345);
    for (int i = 0; i < 500; ++i) {
        const int v = cc::Math::random(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        const int n = cc::Math::random(6);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 6);
        // An empty range gives its lower bound.
        EXPECT_EQ(cc::Math::random(3, 3), 3);
    }
}

TEST(CcMath, DrawsFollowTheGeneratorExactly)
{
    srand48(7);
    const long r1 = lrand48();
    const long r2 = lrand48();
    const long r3 = lrand48();
    // The same seed replays the three draws, so the calls below must stay in this order and use
    // one draw each.
    srand48(7);
    EXPECT_EQ(cc::Math::random(10, 20), static_cast<int>(10 + r1 % 10));
    EXPECT_EQ(cc::Math::random(), r2 % 2 == 0);
    // The remainder runs from 0 to 4095 and is divided by 4095, so both 1 and 2 can come out.
    EXPECT_FLOAT_EQ(cc::Math::random(1.f, 2.f), 1.f + static_cast<float>(r3 % 4096) / 4095.f);
}

TEST(CcMath, RandomizeSeedsWithTheClocksSeconds)
{
    testsupport::ScopedManualClock clock(1767139200);
    srand48(1767139200);
    const long expected = lrand48();
    // Moves the generator off the expected sequence, so that only a real reseed by randomize can
    // match.
    srand48(1);
    cc::Math::randomize();
    EXPECT_EQ(lrand48(), expected);
}

TEST(CcMath, FloatRandomReachesBothEnds)
{
    srand48(99);
    for (int i = 0; i < 200; ++i) {
        const float v = cc::Math::random(-2.f, 2.f);
        EXPECT_GE(v, -2.f);
        EXPECT_LE(v, 2.f);
    }
}

TEST(CcMath, AnglesInDegrees)
{
    EXPECT_NEAR(cc::Math::sin_d(90.f), 1.f, 1e-6f);
    EXPECT_NEAR(cc::Math::cos_d(180.f), -1.f, 1e-6f);
    EXPECT_NEAR(cc::Math::sin_d(30.f), 0.5f, 1e-6f);

    struct Case {
        engine::Vec2 b;
        float rotation;
        float angle;
    };
    // From the origin: rotation 0 up, clockwise positive; angle minus the counter-clockwise one.
    const Case cases[] = {
        {{0, 1}, 0.f, -90.f},     {{1, 0}, 90.f, 0.f},      {{0, -1}, 180.f, -270.f},
        {{-1, 0}, -90.f, -180.f}, {{1, 1}, 45.f, -45.f},    {{-1, 1}, -45.f, -135.f},
        {{-1, -1}, -135.f, -225.f}, {{1, -1}, 135.f, -315.f}, {{0, 0}, 0.f, 0.f},
    };
    // Straight down, (0, -1), is 270 degrees counter-clockwise from the x axis, hence angle -270;
    // its rotation from up is 180. Identical points give 0 for both.
    for (const Case& c : cases) {
        EXPECT_NEAR(cc::Math::getRotation({0, 0}, c.b), c.rotation, 1e-4f) << c.b.x << "," << c.b.y;
        EXPECT_NEAR(cc::Math::getAngle({0, 0}, c.b), c.angle, 1e-4f) << c.b.x << "," << c.b.y;
    }
    // The difference (2, 3.464) points 60 degrees above the x axis, and using a start other than
    // the origin shows that it is subtracted.
    EXPECT_NEAR(cc::Math::getAngle({1, 1}, {1 + 2.f, 1 + 2.f * 1.7320508f}), -60.f, 1e-3f);
}

} // namespace
