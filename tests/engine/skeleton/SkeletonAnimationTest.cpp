/*
 * Runs SkeletonAnimation nodes in a scene and checks them at three levels: bone positions after
 * director frames, the quads sent to a recording renderer, and the pixels of a drawn frame. The
 * hero stands at (50, 50), so drawn positions are skeleton positions plus 50, while bone positions
 * do not include the node's place. Frames last 1/60 s, which makes 15 of them 0.25 s of animation.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/renderer/NullRenderer.h"
#include "engine/skeleton/SkeletonDataCache.h"

#include "tests/support/SkeletonFixture.h"
#include "tests/support/SkeletonWriter.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::colorNear;

namespace {

class SkeletonAnimationTest : public testsupport::SkeletonFixture {
protected:
    SkeletonAnimation* addHero()
    {
        SkeletonAnimation* node = SkeletonAnimation::createWithFiles("EFFECT/hero.json", "EFFECT/hero.atlas");
        // An ASSERT macro needs a function returning void, so this one only records the failure
        // and returns null; callers assert on the pointer before using it.
        EXPECT_NE(node, nullptr);
        if (node) {
            node->setPosition(50, 50);
            scene->addChild(node);
        }
        return node;
    }
    // Draws one frame into a recording renderer.
    void record()
    {
        director().setRenderer(&recorder);
        director().stepFrame();
    }
    static float boneX(const SkeletonAnimation* node, const std::string& bone) { return node->findBone(bone)->getWorldX(); }

    NullRenderer recorder;
};

::testing::AssertionResult cornersAre(const QuadCommand& quad, const std::vector<Vec2>& expected)
{
    // Corners come in the order bottom left, bottom right, top left, top right, as seen before the
    // slot's bone turns them; expected must hold four points.
    for (int i = 0; i < 4; ++i) {
        const Vec3& p = quad.corners[i].position;
        if (std::abs(p.x - expected[i].x) > 1e-3f || std::abs(p.y - expected[i].y) > 1e-3f)
            return ::testing::AssertionFailure() << "corner " << i << " is (" << p.x << ", " << p.y << ")";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(SkeletonAnimationTest, PlaysOnTheDirectorsFrames)
{
    SkeletonAnimation* node = addHero();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->setAnimation(0, "walk", true), nullptr);
    director().runFrames(15);
    EXPECT_NEAR(boneX(node, "root"), 25.f, 1e-2f);
    node->setTimeScale(2.f);
    director().runFrames(15);
    // The second 15 frames run at double speed: 25 + 2 * 25 = 75. The flip below mirrors x, and
    // its one extra frame moves the root on to about 78, hence less than -75.
    EXPECT_NEAR(boneX(node, "root"), 75.f, 1e-2f);
    EXPECT_EQ(node->getCurrent(0)->getAnimation().getName(), "walk");
    EXPECT_NE(node->findAnimation("attack"), nullptr);

    node->setFlippedX(true);
    director().stepFrame();
    EXPECT_TRUE(node->isFlippedX());
    EXPECT_LT(boneX(node, "root"), -75.f);
}

TEST_F(SkeletonAnimationTest, NodesShareDataButNotPoses)
{
    auto data = loadHero();
    SkeletonAnimation* a = SkeletonAnimation::createWithData(data);
    SkeletonAnimation* b = SkeletonAnimation::createWithData(data);
    ASSERT_TRUE(a && b);
    scene->addChild(a);
    scene->addChild(b);
    a->setAnimation(0, "walk", true);
    director().runFrames(30);
    EXPECT_EQ(a->getSkeletonData(), b->getSkeletonData());
    EXPECT_NEAR(boneX(a, "root"), 50.f, 1e-2f);
    // The second node plays nothing; had the two shared a pose, its root would have moved to 50 as
    // well.
    EXPECT_FLOAT_EQ(boneX(b, "root"), 0.f);

    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithFiles("EFFECT/none.json", "EFFECT/hero.atlas"), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithFiles("EFFECT/hero.json", "EFFECT/none.atlas"), nullptr);
}

TEST_F(SkeletonAnimationTest, DrawsRegionsInDrawOrderAndCallsTheSlotHookAfterEach)
{
    SkeletonAnimation* node = addHero();
    ASSERT_NE(node, nullptr);
    std::vector<std::string> hooks;
    // The cast holds because record() installs the NullRenderer before the frame. The quad count
    // at the time of the call shows that a slot's quad is queued before its hook runs; hitbox
    // draws nothing, so its count stays at 2, yet its hook is still called.
    node->setSlotDrawHook([&](const Slot& slot, Renderer* renderer, const Mat4& boneTransform, uint32_t) {
        const auto* recording = static_cast<NullRenderer*>(renderer);
        const Vec3 origin = boneTransform.transformPoint(Vec3(0, 0, 0));
        hooks.push_back(slot.getData().name + " after " + std::to_string(recording->getQuads().size()) + " at "
                        + std::to_string(static_cast<int>(origin.x)) + "," + std::to_string(static_cast<int>(origin.y)));
    });
    node->setOpacity(128);
    node->setBlendFunc(BlendFunc::additive());
    record();

    EXPECT_EQ(hooks, (std::vector<std::string>{"body after 1 at 50,50", "weapon after 2 at 60,70", "hitbox after 2 at 50,50"}));
    const auto quads = recorder.getQuads();
    ASSERT_EQ(quads.size(), 2u);
    const QuadCommand& body = quads[0]->quad;
    // The body is 20 by 10 around the node's (50, 50).
    EXPECT_TRUE(cornersAre(body, {{40, 45}, {60, 45}, {40, 55}, {60, 55}}));
    EXPECT_EQ(body.texture->getContentSize(), Size(16, 16));
    EXPECT_FLOAT_EQ(body.corners[0].texCoord.x, 0.f); // the left half of the page
    EXPECT_FLOAT_EQ(body.corners[1].texCoord.x, 0.5f);
    EXPECT_EQ(body.corners[0].color.a, 128);
    EXPECT_EQ(body.blend, BlendFunc::additive());
    // The sword stands on the hand, which points up: 12 units across, 4 high.
    const QuadCommand& sword = quads[1]->quad;
    // The quarter turn maps a local (x, y) to (-y, x): the bottom left corner (-2, -6) becomes (6,
    // -2), and with the hand at (60, 70) that is (66, 68).
    EXPECT_TRUE(cornersAre(sword, {{66, 68}, {66, 72}, {54, 68}, {54, 72}}));
    EXPECT_EQ(sword.node, node);
}

TEST_F(SkeletonAnimationTest, HiddenAttachmentsAndSkinsChangeWhatIsDrawn)
{
    SkeletonAnimation* node = addHero();
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->setSkin("gold"));
    record();
    ASSERT_EQ(recorder.getQuads().size(), 2u);
    EXPECT_FLOAT_EQ(recorder.getQuads()[1]->quad.corners[1].texCoord.x, 1.f); // the whole page
    EXPECT_TRUE(node->setAttachment("weapon", ""));
    record();
    // One quad and not three, so the recorder keeps only the latest frame's quads.
    EXPECT_EQ(recorder.getQuads().size(), 1u);
}

TEST_F(SkeletonAnimationTest, BoneFollowersMoveWithTheirBone)
{
    SkeletonAnimation* node = addHero();
    ASSERT_NE(node, nullptr);
    Node* follower = Node::create();
    Node* turning = Node::create();
    EXPECT_TRUE(node->addBoneFollower(follower, "hand"));
    EXPECT_TRUE(node->addBoneFollower(turning, "hand", 1, true));
    EXPECT_FALSE(node->addBoneFollower(Node::create(), "tail"));
    EXPECT_EQ(follower->getParent(), node);
    // The follower is placed when it is added, before a frame has run.
    EXPECT_NEAR(follower->getPositionX(), 10.f, 1e-4f);
    EXPECT_NEAR(follower->getPositionY(), 20.f, 1e-4f);

    node->setAnimation(0, "walk", true);
    director().runFrames(15);
    EXPECT_NEAR(follower->getPositionX(), 35.f, 1e-2f);
    EXPECT_NEAR(follower->getPositionY(), 20.f, 1e-2f);
    EXPECT_FLOAT_EQ(follower->getRotation(), 0.f);
    // Node rotation counts clockwise and bone rotation counter-clockwise, so the hand's 90 degrees
    // become -90. The other follower did not ask for rotation and stays at 0.
    EXPECT_NEAR(turning->getRotation(), -90.f, 1e-3f);

    follower->removeFromParent(); // a removed follower is forgotten
    director().runFrames(2);
    EXPECT_NEAR(turning->getPositionX(), 35.f + 2.f * 100.f / 60.f, 1e-2f);
}

TEST_F(SkeletonAnimationTest, ACompleteListenerMayRemoveTheNode)
{
    SkeletonAnimation* node = addHero();
    ASSERT_NE(node, nullptr);
    int completions = 0, exits = 0;
    node->setOnExitCallback([&] { ++exits; });
    node->setCompleteListener([&, node](TrackEntry&) {
        ++completions;
        // This takes the node out of the scene from inside its own callback, so its update has to
        // cope with that when the listener returns. Attack ends after about 30 frames; the rest of
        // the 60 show that neither count rises again.
        node->removeFromParent();
    });
    node->setAnimation(0, "attack", false);
    director().runFrames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SkeletonAnimationTest, PixelsOfTheSetupPose)
{
    SkeletonAnimation* node = addHero();
    ASSERT_NE(node, nullptr);
    drawFrame();
    // The three points follow from the quads: the body covers x 40 to 60 and y 45 to 55, the sword
    // x 54 to 66 and y 68 to 72, and (50, 80) lies outside both.
    EXPECT_TRUE(colorNear(pixelAt(45, 50), {255, 0, 0, 255}));   // body: the red half
    EXPECT_TRUE(colorNear(pixelAt(62, 70), {0, 255, 0, 255}));   // sword: the green half
    EXPECT_TRUE(colorNear(pixelAt(50, 80), {0, 0, 0, 255}));      // the cleared frame
}

TEST_F(SkeletonAnimationTest, RotatedRegionsAreTurnedBackUpright)
{
    // The page's left half is red and its right half green. Stored turned counter-clockwise,
    // the picture's top was the left side: upright, it is red above green.
    addResource("EFFECT/turned.atlas", testsupport::atlasText("hero.png", 16, 16, {{"turned", 0, 0, 16, 16, true}}));
    testsupport::SkeletonWriter writer;
    // The picture is 40 by 40 around (50, 50). Both points read below lie on its vertical centre
    // line, 10 above and 10 below the middle, so they differ in colour only if the halves are
    // stacked.
    writer.bone("root", "", 0, 0).slot("s", "root", "turned").region("default", "s", "turned", 40, 40);
    addResource("EFFECT/turned.json", writer.json());
    SkeletonAnimation* node = SkeletonAnimation::createWithFiles("EFFECT/turned.json", "EFFECT/turned.atlas");
    ASSERT_NE(node, nullptr);
    node->setPosition(50, 50);
    scene->addChild(node);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(50, 60), {255, 0, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(50, 40), {0, 255, 0, 255}));
}

TEST_F(SkeletonAnimationTest, FilesAreReadOnceForAllNodes)
{
    SkeletonAnimation* first = SkeletonAnimation::createWithFiles("EFFECT/hero.json", "EFFECT/hero.atlas");
    ASSERT_NE(first, nullptr);
    addResource("EFFECT/hero.json", "damaged"); // not read again
    SkeletonAnimation* second = SkeletonAnimation::createWithFiles("EFFECT/hero.json", "EFFECT/hero.atlas");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getSkeletonData(), second->getSkeletonData());
    // Another scale is other data; with the file now damaged it does not load.
    EXPECT_EQ(SkeletonAnimation::createWithFiles("EFFECT/hero.json", "EFFECT/hero.atlas", 2.f), nullptr);
    // Neither the second node nor the failed load adds an entry. The count also needs a cache that
    // held nothing when the test began.
    EXPECT_EQ(SkeletonDataCache::getInstance().size(), 1u);
}
