/*
 * Checks that KeyCurve turns the elapsed fraction between two keys into an eased fraction, for
 * linear, stepped and Bézier curves.
 */
#include "engine/skeleton/Timeline.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(KeyCurveTest, EasesBetweenKeys)
{
    KeyCurve linear;
    const KeyCurve stepped = KeyCurve::stepped();
    const KeyCurve straight = KeyCurve::bezier(1.f / 3.f, 1.f / 3.f, 2.f / 3.f, 2.f / 3.f);
    const KeyCurve easeInOut = KeyCurve::bezier(0.42f, 0.f, 0.58f, 1.f);
    // At curve parameter 0.35 x is about 0.50 and y about 0.16, well below the linear 0.5.
    const KeyCurve easeIn = KeyCurve::bezier(0.5f, 0.f, 1.f, 0.5f);
    const KeyCurve backwards = KeyCurve::bezier(-2.f, 0.f, 3.f, 1.f); // x clamped to 0..1

    const struct {
        const char* what;
        const KeyCurve& curve;
        float t, expected;
    } cases[] = {
        {"linear", linear, 0.3f, 0.3f},
        {"stepped holds", stepped, 0.9f, 0.f},
        {"straight Bézier", straight, 0.3f, 0.3f},
        {"ease in-out middle", easeInOut, 0.5f, 0.5f},
        {"ease in-out start", easeInOut, 0.f, 0.f},
        {"ease in-out end", easeInOut, 1.f, 1.f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve.ease(c.t), c.expected, 1e-3f) << c.what;
    // This curve is symmetric about (0.5, 0.5), so a slow start below 0.2 mirrors a slow end above
    // 0.8.
    EXPECT_LT(easeInOut.ease(0.25f), 0.2f);
    EXPECT_GT(easeInOut.ease(0.75f), 0.8f);
    EXPECT_LT(easeIn.ease(0.5f), 0.4f);
    // The polyline stays within a small distance of the true curve: the ease-in-out curve
    // at parameter 0.3 is x = 0.32184, y = 0.216.
    EXPECT_NEAR(easeInOut.ease(0.32184f), 0.216f, 5e-3f);
    // With the control points clamped, x never runs backwards, so each input has one output and
    // the result may not fall. The 1e-6 allows for rounding.
    float previous = 0.f;
    for (int i = 0; i <= 20; ++i) {
        const float y = backwards.ease(static_cast<float>(i) / 20.f);
        EXPECT_GE(y, previous - 1e-6f) << i;
        previous = y;
    }
}
