/*
 * Draws a red layer through a stencil and checks pixels inside and outside the cut, then the
 * recorded commands behind it. The stencil is a node of its own, kept apart from the children, so
 * the clipping node has to draw it and pass on entering and leaving the scene. The tests change
 * the stencil, the inversion or the alpha threshold between frames, and each drawn frame shows the
 * new setting. The last test covers the variant that clips to a plain rectangle.
 */
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/NullRenderer.h"

#include "tests/support/PictureWriter.h"
#include "tests/support/RenderingTest.h"

using namespace engine;
using testsupport::quadrantImage;
using testsupport::textureOf;

namespace {

class ClippingNodeTest : public testsupport::RenderingTest {
protected:
    // A clipping node at (20, 20) whose stencil is a 40 × 40 colour square at its origin,
    // holding a red layer that covers the whole scene.
    ClippingNode* clipAll()
    {
        // With the node at (20, 20), the stencil covers 20 to 60 on both axes of the scene.
        ClippingNode* clip = ClippingNode::create(LayerColor::create(Color4B(255, 255, 255, 255), 40, 40));
        clip->setPosition(20, 20);
        LayerColor* content = LayerColor::create(red, 100, 100);
        // Cancels the node's own offset, so the content covers 0 to 100 and a black pixel can only
        // come from clipping.
        content->setPosition(-20, -20);
        clip->addChild(content);
        scene->addChild(clip);
        return clip;
    }
    const Color4B red{255, 0, 0, 255}, black{0, 0, 0, 255};
};

} // namespace

TEST_F(ClippingNodeTest, ChildrenDrawOnlyInsideTheStencil)
{
    clipAll();
    drawFrame();
    EXPECT_EQ(pixelAt(30, 30), red);
    EXPECT_EQ(pixelAt(58, 58), red);
    // 58 lies inside the stencil's edge at 60 and 61 just outside it.
    EXPECT_EQ(pixelAt(61, 30), black);
    EXPECT_EQ(pixelAt(10, 10), black);
}

TEST_F(ClippingNodeTest, InvertedStencilKeepsTheOutside)
{
    clipAll()->setInverted(true);
    drawFrame();
    EXPECT_EQ(pixelAt(30, 30), black);
    EXPECT_EQ(pixelAt(58, 58), black);
    EXPECT_EQ(pixelAt(61, 30), red);
    EXPECT_EQ(pixelAt(10, 10), red);
}

TEST_F(ClippingNodeTest, AlphaThresholdCutsTransparentStencilPixels)
{
    // Stencil sprite 40 × 40 at its lower-left corner: the left half opaque.
    auto tex = textureOf(quadrantImage(40, 40, {255, 255, 255, 255}, {0, 0, 0, 0}, {255, 255, 255, 255}, {0, 0, 0, 0}).get());
    Sprite* stencil = Sprite::createWithTexture(tex.get());
    // Sprites are anchored at their centre by default. The zero anchor makes this stencil cover
    // the same 20 to 60 as the colour square.
    stencil->setAnchorPoint(Vec2());
    ClippingNode* clip = clipAll();
    clip->setStencil(stencil);
    drawFrame();
    EXPECT_EQ(pixelAt(50, 30), red); // threshold 1: the whole quad counts
    // Stencil pixels with less alpha than the threshold no longer count. The transparent right
    // half spans x 40 to 60, so x = 50 is cut while x = 30 stays.
    clip->setAlphaThreshold(0.05f);
    drawFrame();
    EXPECT_EQ(pixelAt(30, 30), red);
    EXPECT_EQ(pixelAt(50, 30), black);
}

TEST_F(ClippingNodeTest, WithoutStencilOnlyTheInvertedNodeDraws)
{
    ClippingNode* clip = clipAll();
    // Without a stencil nothing is marked as inside: the normal node hides its content and the
    // inverted one shows all of it.
    clip->setStencil(nullptr);
    drawFrame();
    EXPECT_EQ(pixelAt(10, 10), black);
    clip->setInverted(true);
    drawFrame();
    EXPECT_EQ(pixelAt(10, 10), red);
}

TEST_F(ClippingNodeTest, CommandsBracketTheStencilAndTheContent)
{
    NullRenderer recorder;
    director().setRenderer(&recorder);
    ClippingNode* clip = clipAll();
    clip->setName("clip");
    // The names identify the two quads in the records below, which otherwise look alike by kind.
    clip->getStencil()->setName("stencil");
    clip->getChildren()[0]->setName("content");
    clip->setAlphaThreshold(0.5f);
    drawFrame();
    using K = NullRenderer::Kind;
    std::vector<K> kinds;
    for (const auto& r : recorder.getRecords())
        kinds.push_back(r.kind);
    // The order matters: the first quad marks the stencil, BeginStencilContent switches to testing
    // against it, and EndStencil must follow the content so that later nodes are not clipped.
    EXPECT_EQ(kinds, (std::vector<K>{K::BeginStencil, K::Quad, K::BeginStencilContent, K::Quad, K::EndStencil}));
    const auto& records = recorder.getRecords();
    EXPECT_FLOAT_EQ(records[0].stencil.alphaThreshold, 0.5f);
    EXPECT_TRUE(records[1].drawsStencil);
    EXPECT_EQ(records[1].nodeName, "stencil");
    EXPECT_FALSE(records[3].drawsStencil);
    EXPECT_EQ(records[3].nodeName, "content");
}

TEST_F(ClippingNodeTest, StencilEntersAndLeavesWithTheNode)
{
    ClippingNode* clip = clipAll();
    Node* stencil = clip->getStencil();
    EXPECT_TRUE(stencil->isRunning());
    // Passing false keeps actions and schedules, but the node still leaves the scene, and the
    // stencil must stop running with it.
    clip->removeFromParentAndCleanup(false);
    EXPECT_FALSE(stencil->isRunning());
}

TEST_F(ClippingNodeTest, RectangleClippingFollowsTheNode)
{
    // The rectangle is in the node's own space. With the node at (10, 10) it covers 10 to 40 in
    // the scene, so 39 is red and 41 black.
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 30, 30));
    clip->setPosition(10, 10);
    clip->addChild(LayerColor::create(red, 100, 100));
    scene->addChild(clip);
    drawFrame();
    EXPECT_EQ(pixelAt(12, 12), red);
    EXPECT_EQ(pixelAt(39, 39), red);
    EXPECT_EQ(pixelAt(41, 20), black);
    EXPECT_EQ(pixelAt(5, 5), black);
}
