/*
 * Tests a darkness layer into which lights cut holes. The first fixture checks its state without
 * looking at pixels: the flicker value, the refresh interval and the bookkeeping of node, fixed
 * and fading lights. The second renders a red ground under the layer and samples points inside and
 * outside one light. Most tests call refresh directly to advance a single step, while the timing
 * test lets frames trigger it.
 */
#include "qenCore/effect/LayerLightShadow.h"

#include "engine/2d/Sprite.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/RenderingTest.h"

#include <gtest/gtest.h>

namespace {

// Puts a 64 by 32 layer into a running scene. Both references are dropped before the base class
// takes the engine down.
class LayerLightShadowTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        // Stepped before the layer exists, so the layer's timer has seen no time when a test
        // starts counting frames.
        director().stepFrame();
        layer = cc::LayerLightShadow::create(engine::Size(64.f, 32.f), "light.png");
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
    }
    void TearDown() override
    {
        layer = nullptr;
        scene = nullptr;
        EngineTest::TearDown();
    }
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<cc::LayerLightShadow> layer;
};

TEST_F(LayerLightShadowTest, FlickerSwingsBetweenMinusOneAndOne)
{
    // A size with a zero side is refused with null.
    EXPECT_EQ(cc::LayerLightShadow::create(engine::Size(0.f, 10.f), "light.png"), nullptr);
    EXPECT_EQ(layer->getChildren().size(), 1u);
    EXPECT_EQ(layer->getChildren().front(), layer->getRenderTexture());
    // Each refresh moves the value by 0.05, starting at 0, so 20 of them reach 1 and the next one
    // turns back to 0.95.
    for (int i = 0; i < 20; ++i) layer->refresh();
    EXPECT_NEAR(layer->getFlicker(), 1.f, 1e-4f);
    layer->refresh();
    EXPECT_NEAR(layer->getFlicker(), 0.95f, 1e-4f);
    // From 0.95 down to -1 is 1.95, which is 39 steps of 0.05.
    for (int i = 0; i < 39; ++i) layer->refresh();
    EXPECT_NEAR(layer->getFlicker(), -1.f, 1e-4f);
    layer->refresh();
    EXPECT_NEAR(layer->getFlicker(), -0.95f, 1e-4f);
}

TEST_F(LayerLightShadowTest, UpdatesEveryTenthOfASecond)
{
    // Six frames of 1/60 s make 0.1 s, hence exactly one refresh and one flicker step.
    director().runFrames(6);
    EXPECT_NEAR(layer->getFlicker(), 0.05f, 1e-4f);
    director().runFrames(6);
    EXPECT_NEAR(layer->getFlicker(), 0.1f, 1e-4f);
}

// Node lights are told apart by node and fixed lights by number, so adding the same one again
// leaves the count unchanged.
TEST_F(LayerLightShadowTest, LightsAreKeptOnceAndFadingLightsLeaveAfterTheFrame)
{
    engine::Node* hero = engine::Node::create();
    scene->addChild(hero);
    layer->addNodeLight(hero);
    layer->addNodeLight(hero);
    layer->addFixedLight(1, engine::Vec2(10.f, 10.f));
    layer->addFixedLight(1, engine::Vec2(20.f, 10.f));
    layer->addFixedLight(2, engine::Vec2(30.f, 10.f));
    EXPECT_EQ(layer->getNodeLightCount(), 1u);
    EXPECT_EQ(layer->getFixedLightCount(), 2u);
    layer->removeFixedLight(1);
    layer->removeNodeLight(hero);
    EXPECT_EQ(layer->getNodeLightCount(), 0u);
    EXPECT_EQ(layer->getFixedLightCount(), 1u);

    // Starts at scale 0.2 and loses 0.1 per refresh, so two refreshes use it up. It stays in the
    // list until the next frame has run.
    layer->addFadeLight(engine::Vec2(5.f, 5.f), 0.2f, 0.1f);
    layer->refresh();
    layer->refresh(); // its scale reaches 0
    EXPECT_EQ(layer->getFadeLightCount(), 1u);
    director().stepFrame();
    EXPECT_EQ(layer->getFadeLightCount(), 0u);
}

} // namespace

namespace {

// Uses the rendering fixture because these checks read drawn pixels.
class LayerLightShadowPixels : public testsupport::RenderingTest {};

TEST_F(LayerLightShadowPixels, LightsCutTheDarkness)
{
    const engine::Color4B red(255, 0, 0, 255);
    addResource("light.png", testsupport::pngBytes(*testsupport::solidImage(4, 4, engine::Color4B(255, 255, 255, 255))));
    engine::Sprite* ground = engine::Sprite::createWithTexture(testsupport::textureOf(testsupport::solidImage(100, 100, red)));
    ground->setPosition(engine::Vec2(50.f, 50.f));
    scene->addChild(ground);
    cc::LayerLightShadow* layer = cc::LayerLightShadow::create(engine::Size(100.f, 100.f), "light.png");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    // The flicker f stays within -1 and 1, so the light is 16 to 24 wide and 32 to 40 high. The
    // sample 15 above the centre is therefore inside, and the one 30 to the right is outside.
    layer->addFixedLight(1, engine::Vec2(50.f, 50.f)); // 4 x (5 + f) by 4 x (9 + f) points
    layer->refresh();
    drawFrame();
    EXPECT_TRUE(testsupport::colorNear(pixelAt(50.f, 50.f), red));
    EXPECT_TRUE(testsupport::colorNear(pixelAt(50.f, 65.f), red));
    EXPECT_TRUE(testsupport::colorNear(pixelAt(5.f, 5.f), engine::Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(testsupport::colorNear(pixelAt(80.f, 50.f), engine::Color4B(0, 0, 0, 255)));
}

} // namespace
