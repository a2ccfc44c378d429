/*
 * Checks the easing curves in two ways: single values against hand-worked results, and properties
 * that hold across whole families. The value tests call the curve functions directly, from the
 * kPoints table or one by one where a curve is given an extra argument. The property tests go
 * through easeValue and walk kFamilies and kModes, so they also cover the choice of a curve by
 * family and mode.
 */
#include "engine/action/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::EaseFamily;
using engine::EaseMode;
using engine::easeValue;

namespace {

// The tests that loop over families see only what is listed here, so a new family has to be added
// by hand to be covered.
const std::vector<EaseFamily> kFamilies = {
    EaseFamily::Rate,      EaseFamily::Back,        EaseFamily::Bounce,    EaseFamily::Circle,
    EaseFamily::Cubic,     EaseFamily::Elastic,     EaseFamily::Exponential, EaseFamily::Quadratic,
    EaseFamily::Quartic,   EaseFamily::Quintic,     EaseFamily::Sine,
};
const std::vector<EaseMode> kModes = {EaseMode::In, EaseMode::Out, EaseMode::InOut};

struct CurvePoint {
    const char* name;
    // Takes a single float, so the table holds curves called with progress alone; the elastic and
    // rate curves, which are also called with a period or an exponent, have tests of their own.
    float (*curve)(float);
    float t;
    // At 0.25 the in-out rows are half the in curve at 0.5: bounceInOut gives (1 - 0.765625) / 2 =
    // 0.1171875. Back is the exception: half of backIn(0.5) would be about -0.0438, but its row
    // expects -0.0996818.
    float expected;
};

// Values worked out by hand from the closed forms.
const CurvePoint kPoints[] = {
    {"quadIn", engine::easeQuadraticIn, 0.5f, 0.25f},
    {"quadOut", engine::easeQuadraticOut, 0.5f, 0.75f},
    {"quadInOut", engine::easeQuadraticInOut, 0.25f, 0.125f},
    {"quadInOut", engine::easeQuadraticInOut, 0.75f, 0.875f},
    {"cubicIn", engine::easeCubicIn, 0.5f, 0.125f},
    {"cubicOut", engine::easeCubicOut, 0.5f, 0.875f},
    {"cubicInOut", engine::easeCubicInOut, 0.25f, 0.0625f},
    {"quartIn", engine::easeQuarticIn, 0.5f, 0.0625f},
    {"quartOut", engine::easeQuarticOut, 0.5f, 0.9375f},
    {"quartInOut", engine::easeQuarticInOut, 0.75f, 0.96875f},
    {"quintIn", engine::easeQuinticIn, 0.5f, 0.03125f},
    {"quintOut", engine::easeQuinticOut, 0.5f, 0.96875f},
    {"quintInOut", engine::easeQuinticInOut, 0.25f, 0.015625f},
    {"sineIn", engine::easeSineIn, 0.25f, 0.07612047f},
    {"sineIn", engine::easeSineIn, 0.5f, 0.29289322f},
    {"sineOut", engine::easeSineOut, 0.5f, 0.70710678f},
    {"sineInOut", engine::easeSineInOut, 0.25f, 0.14644661f},
    {"circIn", engine::easeCircleIn, 0.25f, 0.031754265f},
    {"circIn", engine::easeCircleIn, 0.5f, 0.13397460f},
    {"circOut", engine::easeCircleOut, 0.5f, 0.86602540f},
    {"circInOut", engine::easeCircleInOut, 0.25f, 0.066987298f},
    {"expoIn", engine::easeExponentialIn, 0.25f, 0.0055242717f},
    {"expoIn", engine::easeExponentialIn, 0.5f, 0.03125f},
    {"expoIn", engine::easeExponentialIn, 0.75f, 0.17677670f},
    {"expoOut", engine::easeExponentialOut, 0.5f, 0.96875f},
    {"expoInOut", engine::easeExponentialInOut, 0.25f, 0.015625f},
    {"expoInOut", engine::easeExponentialInOut, 0.75f, 0.984375f},
    {"backIn", engine::easeBackIn, 0.25f, -0.0641366f},
    {"backIn", engine::easeBackIn, 0.5f, -0.0876975f},
    {"backIn", engine::easeBackIn, 0.75f, 0.1825903f},
    {"backOut", engine::easeBackOut, 0.5f, 1.0876975f},
    {"backInOut", engine::easeBackInOut, 0.25f, -0.0996818f},
    {"bounceOut", engine::easeBounceOut, 0.25f, 0.47265625f},
    {"bounceOut", engine::easeBounceOut, 0.5f, 0.765625f},
    {"bounceOut", engine::easeBounceOut, 0.75f, 0.97265625f},
    {"bounceIn", engine::easeBounceIn, 0.25f, 0.02734375f},
    {"bounceInOut", engine::easeBounceInOut, 0.25f, 0.1171875f},
};

TEST(Tween, CurvesAtChosenPoints)
{
    for (const CurvePoint& p : kPoints)
        EXPECT_NEAR(p.curve(p.t), p.expected, 1e-5f) << p.name << " at " << p.t;
}

TEST(Tween, ElasticWithDefaultPeriod)
{
    // The expected value follows from 1 + 2^(-10t) * sin((t - 0.075) * 2pi / 0.3), that is, a
    // period of 0.3: at t = 0.25 the sine is -0.5, so 1 - 0.1767767 / 2 = 0.91161165.
    EXPECT_NEAR(engine::easeElasticOut(0.25f), 0.91161165f, 1e-5f);
    EXPECT_NEAR(engine::easeElasticOut(0.5f), 1.015625f, 1e-5f);
    EXPECT_NEAR(engine::easeElasticIn(0.5f), -0.015625f, 1e-5f);
    EXPECT_NEAR(engine::easeElasticIn(0.75f), 0.088388348f, 1e-5f);
    // The first half of in-out is the in curve at double speed and half height: easeElasticIn(0.5)
    // / 2 = -0.015625 / 2.
    EXPECT_NEAR(engine::easeElasticInOut(0.25f), -0.0078125f, 1e-5f);
    // A longer period swings less often: the first overshoot comes later.
    EXPECT_GT(engine::easeElasticOut(0.1f, 0.3f), engine::easeElasticOut(0.1f, 0.6f));
}

TEST(Tween, RateCurves)
{
    EXPECT_FLOAT_EQ(engine::easeRateIn(0.5f, 2.f), 0.25f);
    // The out curve takes the root, not the power: 0.25^(1/2) = 0.5.
    EXPECT_FLOAT_EQ(engine::easeRateOut(0.25f, 2.f), 0.5f);
    // Below the middle the result is (2t)^rate / 2, here 0.5^2 / 2 = 0.125; the next line checks
    // the mirrored half, 1 - 0.125.
    EXPECT_FLOAT_EQ(engine::easeRateInOut(0.25f, 2.f), 0.125f);
    EXPECT_FLOAT_EQ(engine::easeRateInOut(0.75f, 2.f), 0.875f);
    // A rate of 1 leaves progress unchanged, so the curve is linear.
    EXPECT_FLOAT_EQ(engine::easeRateIn(0.3f, 1.f), 0.3f);
}

// Every curve starts exactly at 0 and ends exactly at 1, the exponential and elastic ones
// included (their textbook formulas miss both ends by about 0.001).
TEST(Tween, EveryCurveHitsBothEndsExactly)
{
    for (EaseFamily family : kFamilies)
        for (EaseMode mode : kModes) {
            const float parameter = family == EaseFamily::Rate ? 2.f : engine::defaultEaseParameter(family);
            SCOPED_TRACE(std::to_string(static_cast<int>(family)) + "/" + std::to_string(static_cast<int>(mode)));
            // Compared with EXPECT_EQ on purpose: a curve that only comes close to its end would
            // leave a finished tween slightly off its target.
            EXPECT_EQ(easeValue(family, mode, 0.f, parameter), 0.f);
            EXPECT_EQ(easeValue(family, mode, 1.f, parameter), 1.f);
        }
    // Called without easeValue, so the exact ends must come from the curve functions themselves
    // and not from a shortcut in the dispatch.
    EXPECT_EQ(engine::easeExponentialIn(0.f), 0.f);
    EXPECT_EQ(engine::easeExponentialOut(1.f), 1.f);
    EXPECT_EQ(engine::easeElasticIn(0.f), 0.f);
    EXPECT_EQ(engine::easeElasticOut(1.f), 1.f);
}

// Out is the in curve mirrored, in-out passes through the middle and is point-symmetric.
TEST(Tween, OutMirrorsInAndInOutIsSymmetric)
{
    for (EaseFamily family : kFamilies) {
        if (family == EaseFamily::Rate)
            continue; // the rate out curve is t^(1/rate), not a mirror
        const float parameter = engine::defaultEaseParameter(family);
        SCOPED_TRACE(static_cast<int>(family));
        // The samples come in pairs that add up to 1, and the middle is left to the separate check
        // below.
        for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f}) {
            // For the quadratic family at 0.25 this reads 0.4375 = 1 - 0.75^2.
            EXPECT_NEAR(easeValue(family, EaseMode::Out, t, parameter),
                        1.f - easeValue(family, EaseMode::In, 1.f - t, parameter), 1e-5f)
                << t;
            EXPECT_NEAR(easeValue(family, EaseMode::InOut, t, parameter),
                        1.f - easeValue(family, EaseMode::InOut, 1.f - t, parameter), 1e-5f)
                << t;
        }
        if (family != EaseFamily::Elastic) { // elastic in-out swings through the middle
            EXPECT_NEAR(easeValue(family, EaseMode::InOut, 0.5f, parameter), 0.5f, 1e-5f);
        }
    }
}

} // namespace
