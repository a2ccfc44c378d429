#include "engine/skeleton/Timeline.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(KeyCurveTest, EasesBetweenKeys)
{
    KeyCurve linear;
    KeyCurve stepped;
    stepped.kind = KeyCurve::Kind::Stepped;
    KeyCurve straight{KeyCurve::Kind::Bezier, 1.f / 3.f, 1.f / 3.f, 2.f / 3.f, 2.f / 3.f};
    KeyCurve easeInOut{KeyCurve::Kind::Bezier, 0.42f, 0.f, 0.58f, 1.f};
    KeyCurve easeIn{KeyCurve::Kind::Bezier, 0.5f, 0.f, 1.f, 0.5f};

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
    EXPECT_LT(easeInOut.ease(0.25f), 0.2f);
    EXPECT_GT(easeInOut.ease(0.75f), 0.8f);
    EXPECT_LT(easeIn.ease(0.5f), 0.4f);
}
