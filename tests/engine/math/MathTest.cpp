/*
 * Checks the matrix, rectangle and colour arithmetic against results worked out by hand, with a
 * small tolerance where rotation brings in rounding.
 */
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Math, AffineInverseUndoesTheTransform)
{
    AffineTransform t = AffineTransform::translation(10, -4).after(AffineTransform::rotation(0.7f)).after(AffineTransform::scale(2, 3));
    Vec2 p(3, 5);
    Vec2 back = t.inverted().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
}

TEST(Math, Mat4InverseAndAffineAgree)
{
    // The rightmost factor acts first: (1, 0, 0) is scaled to (2, 0, 0), turned 90° to (0, 2, 0),
    // then moved to (5, 8, 7).
    Mat4 m = Mat4::translation({5, 6, 7}) * Mat4::rotation({0, 0, 1}, degreesToRadians(90)) * Mat4::scale({2, 2, 1});
    Vec3 p = m.transformPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 5, 1e-5);
    EXPECT_NEAR(p.y, 8, 1e-5);
    Vec3 q = m.inverted().transformPoint(p);
    EXPECT_NEAR(q.x, 1, 1e-5);
    EXPECT_NEAR(q.y, 0, 1e-5);
    Vec2 a = m.toAffine().apply(Vec2(1, 0));
    EXPECT_NEAR(a.x, 5, 1e-5);
    EXPECT_NEAR(a.y, 8, 1e-5);
    // A zero scale has no inverse, and identity is the agreed answer.
    EXPECT_EQ(Mat4::scale({0, 0, 0}).inverted(), Mat4::identity());
}

TEST(Math, RectContainsEdgesAndIntersection)
{
    Rect r(0, 0, 10, 20);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    // The overlap runs from x 5 to 10 and from y 5 to 15.
    EXPECT_EQ(r.intersection(Rect(5, 5, 10, 10)), Rect(5, 5, 5, 10));
    EXPECT_EQ(r.intersection(Rect(11, 0, 1, 1)), Rect());
    EXPECT_EQ(r.unionWithRect(Rect(-5, 0, 1, 1)), Rect(-5, 0, 15, 20));
}

TEST(Math, ColorConversionsRoundAndClamp)
{
    // 1.5 and -1 clamp to 255 and 0, while 0.5 gives 127.5, which rounds up to 128.
    EXPECT_EQ(Color4B(Color4F(1.5f, -1.f, 0.5f, 1.f)), Color4B(255, 0, 128, 255));
    EXPECT_EQ(Color4F(Color4B(255, 0, 0, 51)).a, 0.2f);
}
