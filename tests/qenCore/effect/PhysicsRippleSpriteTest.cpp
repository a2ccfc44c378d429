/*
 * Tests a water ripple simulated on a grid of heights that shifts the texture coordinates of a
 * sprite. Ripples stamp a cosine-shaped kernel into the grid, each step spreads and damps the
 * heights, and differences between neighbouring heights become texture shifts. The tests follow
 * that path in order, with numbers worked out by hand, and then check that frames trigger steps at
 * the configured interval.
 */
#include "qenCore/effect/PhysicsRippleSprite.h"

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PictureWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lays a 10 by 10 grid over a 100 by 100 texture, so a cell is 10 units wide and the point (55,
// 55) falls into cell (5, 5).
class PhysicsRippleSpriteTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        texture = testsupport::textureOf(testsupport::solidImage(100, 100, engine::Color4B(0, 0, 255, 255)));
        cc::PhysicsRippleSpriteConfig config;
        config.columns = 10;
        config.rows = 10;
        ripple = cc::PhysicsRippleSprite::create(texture, config);
        ASSERT_NE(ripple, nullptr);
    }
    // Texture coordinate s of a vertex without its regular part.
    float shiftS(int i, int j) const { return ripple->getTexCoord(i, j).x - static_cast<float>(i) / 10.f; }

    engine::RefPtr<engine::Texture2D> texture;
    engine::RefPtr<cc::PhysicsRippleSprite> ripple;
};

TEST_F(PhysicsRippleSpriteTest, KernelIsACosineBowl)
{
    // Radius r gives a square of side 2r + 1, stored row by row: 9 values for 1 and 25 for 2. The
    // centre is the deepest, -256 * (cos(0) + 1) = -512.
    const std::vector<float>& k1 = ripple->getKernel(1);
    ASSERT_EQ(k1.size(), 9u);
    EXPECT_FLOAT_EQ(k1[4], -512.f);
    EXPECT_NEAR(k1[1], 0.f, 1e-3f); // distance 1 = r: cos(pi) + 1 = 0
    EXPECT_EQ(k1[0], 0.f);          // corner beyond r
    const std::vector<float>& k2 = ripple->getKernel(2);
    ASSERT_EQ(k2.size(), 25u);
    EXPECT_NEAR(k2[2 * 5 + 3], -256.f, 1e-3f); // distance 1 of 2: cos(pi / 2) + 1 = 1
    EXPECT_EQ(&ripple->getKernel(1), &k1);     // built once
}

TEST_F(PhysicsRippleSpriteTest, OneStepSpreadsDampsAndShiftsTheTexture)
{
    ripple->addRipple(engine::Vec2(55.f, 55.f), 1.f);
    EXPECT_FLOAT_EQ(ripple->getHeight(5, 5), -512.f);
    ripple->addRipple(engine::Vec2(-30.f, 500.f), 3.f); // outside: nothing lands
    ripple->simulate();
    // The centre's neighbours were all 0 and so was its previous height, so the dent moves
    // outwards and leaves 0 behind.
    EXPECT_FLOAT_EQ(ripple->getHeight(5, 5), 0.f);
    // (sum of neighbours) / 2 - previous, less 1/32: -256 + 8.
    EXPECT_FLOAT_EQ(ripple->getHeight(4, 5), -248.f);
    EXPECT_FLOAT_EQ(ripple->getHeight(5, 6), -248.f);
    // Vertex (8, 6) lies on inner cell (7, 5): its neighbour on the left is -248.
    EXPECT_NEAR(shiftS(8, 6), 248.f / 4096.f, 1e-6f);
    EXPECT_NEAR(shiftS(3, 3), 0.f, 1e-6f);
    EXPECT_NEAR(ripple->getTexCoord(0, 0).y, 1.f, 1e-6f); // t counted from the top

    // Ripples add up: the centre sinks to 20 * -512 = -10240. After the step its neighbour is at
    // -5120 less 1/32, or -4960, and 4960 / 4096 = 1.21 goes beyond the limit of 0.5.
    for (int i = 0; i < 20; ++i) ripple->addRipple(engine::Vec2(55.f, 55.f), 1.f);
    ripple->simulate();
    EXPECT_FLOAT_EQ(shiftS(8, 6), 0.5f); // clamped

    // Has to clear both the heights and the texture coordinates already derived from them.
    ripple->reset();
    EXPECT_EQ(ripple->getHeight(4, 5), 0.f);
    EXPECT_NEAR(shiftS(8, 6), 0.f, 1e-6f);
}

TEST_F(PhysicsRippleSpriteTest, StepsFollowTheStepInterval)
{
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    director().runWithScene(scene);
    scene->addChild(ripple);
    ripple->addRipple(engine::Vec2(55.f, 55.f), 1.f);
    director().stepFrame(); // 1/60 s: below the 1/30 s step
    EXPECT_FLOAT_EQ(ripple->getHeight(5, 5), -512.f);
    // The second frame brings the collected time to 1/30 s, so one step runs, with the same
    // heights as a direct simulate call.
    director().stepFrame();
    EXPECT_FLOAT_EQ(ripple->getHeight(5, 5), 0.f);
    EXPECT_FLOAT_EQ(ripple->getHeight(4, 5), -248.f);
}

} // namespace
