/*
 * Loads the hero skeleton, poses it and compares the bone positions, slot contents, polygons and
 * colours that result with values worked out by hand. The fixture keeps the shared data and one
 * skeleton built from it, while tests that need extra keys or weights parse their own JSON and
 * build a local skeleton. Changing the position, flip or pose takes effect in world space only
 * after updateWorldTransform, so the tests call it, directly or through the pose helper, before
 * reading coordinates.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"

#include "tests/support/SkeletonFixture.h"
#include "tests/support/SkeletonWriter.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SkeletonTest : public testsupport::SkeletonFixture {
protected:
    // The base fixture is set up first because loadHero comes from it. A failed ASSERT here makes
    // GoogleTest skip the test body, so tests can use skeleton without checking it. The final
    // update gives world coordinates to tests that never pose.
    void SetUp() override
    {
        SkeletonFixture::SetUp();
        data = loadHero();
        ASSERT_NE(data, nullptr);
        skeleton = std::make_unique<Skeleton>(data);
        skeleton->updateWorldTransform();
    }

    // An unknown bone gives (-999, -999), a point no test expects, so a misspelt name shows up as
    // a failed comparison instead of a null dereference.
    Vec2 world(const std::string& bone) const
    {
        const Bone* b = skeleton->findBone(bone);
        return b ? Vec2(b->getWorldX(), b->getWorldY()) : Vec2(-999, -999);
    }

    // Poses the skeleton at one animation time.
    void pose(const std::string& animation, float time)
    {
        // Starting from the setup pose keeps values of an earlier call from leaking into this one,
        // so poses can be taken in any order. The position and flip set on the skeleton survive
        // the reset, which the flip test relies on.
        skeleton->setToSetupPose();
        // The previous time of -1 lies before time 0, so keys at 0 count as newly passed. The name
        // must exist in the data, because the result is used at once.
        data->findAnimation(animation)->apply(*skeleton, -1.f, time, false, nullptr);
        skeleton->updateWorldTransform();
    }

    // Members are destroyed in reverse order, so the skeleton goes before this reference to its
    // data.
    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
};

::testing::AssertionResult near(const Vec2& actual, const Vec2& expected)
{
    // The tolerance is absolute and applies to each axis separately, to absorb rounding from the
    // sines and cosines of rotated bones.
    if (std::abs(actual.x - expected.x) < 1e-3f && std::abs(actual.y - expected.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

} // namespace

TEST_F(SkeletonTest, SetupPoseChainsParentTransforms)
{
    EXPECT_TRUE(near(world("root"), {0, 0}));
    EXPECT_TRUE(near(world("arm"), {10, 0}));
    EXPECT_TRUE(near(world("hand"), {10, 20})); // 20 along the arm, which points up
    EXPECT_NEAR(skeleton->findBone("hand")->getWorldRotationX(), 90.f, 1e-3f);
    EXPECT_NEAR(skeleton->findBone("hand")->getWorldScaleX(), 1.f, 1e-5f);
    // The hand inherits the arm's 90 degrees, so its local (0, 5) turns into (-5, 0), and added to
    // (10, 20) that is (5, 20). The next check runs the same numbers backwards.
    EXPECT_TRUE(near(skeleton->findBone("hand")->localToWorld({0, 5}), {5, 20}));
    EXPECT_TRUE(near(skeleton->findBone("hand")->worldToLocal({5, 20}), {0, 5}));
    EXPECT_EQ(skeleton->findBone("tail"), nullptr);
}

// The hand follows from the root: at 0.75 the arm starts at 75 + 10 = 85 and its 20 units now
// point left, giving 65. The rows at 0.49 and 0.75 lie on either side of the stepped rotation key.
TEST_F(SkeletonTest, KeyFramesPoseBonesAtChosenTimes)
{
    const struct {
        float time;
        Vec2 root, hand;
    } cases[] = {
        {0.f, {0, 0}, {10, 20}},
        {0.25f, {25, 0}, {35, 20}},  // linear translate; the stepped rotation still holds 0
        {0.49f, {49, 0}, {59, 20}},
        {0.75f, {75, 0}, {65, 0}},   // rotation key 90 reached: the arm points left
        {1.f, {100, 0}, {90, 0}},
        {3.f, {100, 0}, {90, 0}},    // past the end: the last keys hold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        pose("walk", c.time);
        EXPECT_TRUE(near(world("root"), c.root));
        EXPECT_TRUE(near(world("hand"), c.hand));
    }
    // The arm's setup rotation is 90 and the key adds half of -90, so 90 - 45 = 45: rotation keys
    // are offsets from the setup pose, not absolute angles.
    pose("attack", 0.25f); // linear rotation halfway to -90
    EXPECT_NEAR(skeleton->findBone("arm")->getWorldRotationX(), 45.f, 1e-3f);
}

// Flipping mirrors the offsets from the skeleton's own x, not x itself: the root's 25 becomes 100
// - 25 = 75 and the arm's 35 becomes 65. Heights are untouched.
TEST_F(SkeletonTest, FlipXAndRootPositionPlaceTheWholeSkeleton)
{
    skeleton->x = 100.f;
    skeleton->y = 50.f;
    skeleton->setFlipX(true);
    pose("walk", 0.25f);
    EXPECT_TRUE(skeleton->getFlipX());
    EXPECT_TRUE(near(world("root"), {75, 50}));
    EXPECT_TRUE(near(world("arm"), {65, 50}));
    EXPECT_TRUE(near(world("hand"), {65, 70}));
    // The pose is still the one from 0.25, so after the update only the mirroring is undone: 100 +
    // 35 = 135.
    skeleton->setFlipX(false);
    skeleton->updateWorldTransform();
    EXPECT_TRUE(near(world("hand"), {135, 70}));
}

TEST_F(SkeletonTest, SkinsAndAttachmentsChangeWhatSlotsShow)
{
    Slot* weapon = skeleton->findSlot("weapon");
    ASSERT_NE(weapon, nullptr);
    // The cast relies on the hero's weapon slot holding a region attachment. Casting a null
    // pointer gives null, so the check after it still works.
    const auto* sword = static_cast<const RegionAttachment*>(weapon->getAttachment());
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->path, "sword");

    // Switching skins replaces the shown attachment at once. The gold skin keeps the name "sword"
    // and changes only its path, which is why the checks compare paths.
    EXPECT_TRUE(skeleton->setSkin("gold"));
    EXPECT_EQ(static_cast<const RegionAttachment*>(weapon->getAttachment())->path, "sword_gold");
    EXPECT_EQ(skeleton->findSlot("body")->getAttachment()->getName(), "body"); // from the default skin
    // An unknown skin is refused and the current one stays.
    EXPECT_FALSE(skeleton->setSkin("silver"));
    EXPECT_EQ(skeleton->getSkin()->getName(), "gold");

    EXPECT_TRUE(skeleton->setAttachment("weapon", ""));
    EXPECT_EQ(weapon->getAttachment(), nullptr);
    // Names are looked up through the current skin, so "sword" still leads to the gold path.
    EXPECT_TRUE(skeleton->setAttachment("weapon", "sword"));
    EXPECT_EQ(static_cast<const RegionAttachment*>(weapon->getAttachment())->path, "sword_gold");
    EXPECT_FALSE(skeleton->setAttachment("weapon", "axe"));
    EXPECT_FALSE(skeleton->setAttachment("shield", "sword"));

    skeleton->setToSetupPose(); // the setup pose looks the attachment up in the current skin
    EXPECT_EQ(static_cast<const RegionAttachment*>(weapon->getAttachment())->path, "sword_gold");
}

// The key that hides the weapon acts after 0.2 and no later than 0.25, so the two samples bracket
// it.
TEST_F(SkeletonTest, AttachmentKeysHideAndShowSlots)
{
    pose("attack", 0.2f);
    EXPECT_NE(skeleton->findSlot("weapon")->getAttachment(), nullptr);
    pose("attack", 0.25f);
    EXPECT_EQ(skeleton->findSlot("weapon")->getAttachment(), nullptr);
}

// The box reaches 5 units to each side of the skeleton's position, so (100, 50) gives corners from
// (95, 45) to (105, 55). Vertex order is checked too.
TEST_F(SkeletonTest, BoundingBoxesGiveWorldPolygons)
{
    skeleton->x = 100.f;
    skeleton->y = 50.f;
    skeleton->updateWorldTransform();
    auto polygons = skeleton->getBoundingBoxPolygons("box");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].slot, skeleton->findSlot("hitbox"));
    const std::vector<Vec2> expected = {{95, 45}, {105, 45}, {105, 55}, {95, 55}};
    ASSERT_EQ(polygons[0].vertices.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(near(polygons[0].vertices[i], expected[i])) << i;
    EXPECT_EQ(skeleton->getBoundingBoxPolygons().size(), 1u);
    EXPECT_TRUE(skeleton->getBoundingBoxPolygons("other").empty());
    // Polygons come from what a slot shows now, not from the setup data.
    skeleton->setAttachment("hitbox", "");
    EXPECT_TRUE(skeleton->getBoundingBoxPolygons("box").empty());
}

// The vertex list reads as a bone count of 2, then bone index, x, y and weight for each. The
// result is 0.5 · (4, 0) + 0.5 · (0, 0) = (2, 0).
TEST_F(SkeletonTest, WeightedBoundingBoxBlendsItsBones)
{
    // One vertex on two bones: half of (4, 0) on root and half of (0, 10) on arm.
    const std::string json = R"({"bones":[{"name":"root"},{"name":"arm","parent":"root","x":10,"rotation":90}],
        "slots":[{"name":"s","bone":"root","attachment":"bb"}],
        "skins":{"default":{"s":{"bb":{"type":"boundingbox","vertexCount":1,"vertices":[2, 0,4,0,0.5, 1,0,10,0.5]}}}}})";
    auto weighted = SkeletonJson::readText(json, nullptr);
    ASSERT_NE(weighted, nullptr);
    Skeleton s(weighted);
    s.updateWorldTransform();
    auto polygons = s.getBoundingBoxPolygons();
    ASSERT_EQ(polygons.size(), 1u);
    ASSERT_EQ(polygons[0].vertices.size(), 1u);
    EXPECT_TRUE(near(polygons[0].vertices[0], {2, 0})); // the arm's (0, 10) is world (0, 0)
}

TEST_F(SkeletonTest, DrawOrderKeysReorderSlots)
{
    testsupport::SkeletonWriter writer = testsupport::heroSkeleton();
    testsupport::SkeletonWriter::AnimationDesc shuffle;
    shuffle.name = "shuffle";
    // The offset moves body two places later, from index 0 to 2, and the other slots close up. A
    // key without offsets brings back the setup order.
    shuffle.drawOrder = {{0.5f, {{"body", 2}}}, {1.f, {}}};
    writer.animation(shuffle);
    auto shuffled = SkeletonJson::readText(writer.json(), nullptr);
    ASSERT_NE(shuffled, nullptr);
    Skeleton s(shuffled);
    auto names = [&s]() {
        std::vector<std::string> out;
        for (const Slot* slot : s.getDrawOrder())
            out.push_back(slot->getData().name);
        return out;
    };
    const SkeletalAnimation* animation = shuffled->findAnimation("shuffle");
    animation->apply(s, -1.f, 0.6f, false, nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"weapon", "hitbox", "body"}));
    // There is no reset to the setup pose in between, so the restored order must come from the key
    // at 1.
    animation->apply(s, 0.6f, 1.f, false, nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"body", "weapon", "hitbox"}));
}

TEST_F(SkeletonTest, ScaleShearAndColourKeys)
{
    using Key = testsupport::SkeletonWriter::Key;
    auto key = [](float time, float a, float b, const std::string& color = std::string()) {
        Key k;
        k.time = time;
        k.a = a;
        k.b = b;
        k.color = color;
        return k;
    };
    testsupport::SkeletonWriter writer = testsupport::heroSkeleton();
    testsupport::SkeletonWriter::AnimationDesc extras;
    extras.name = "extras";
    // Halfway between 1 and 3 the x scale is 2, which doubles the hand's distance of 20 from the
    // arm.
    extras.timelines.push_back({"arm", "scale", {key(0.f, 1.f, 1.f), key(1.f, 3.f, 1.f)}});
    extras.timelines.push_back({"hand", "shear", {key(0.f, 0.f, 0.f), key(1.f, 0.f, 90.f)}});
    // The colours are hex RRGGBBAA. Halfway, red falls from 1 to 0.5, blue rises from 0 to 0.5,
    // and alpha is midway between 128/255 and 1.
    extras.timelines.push_back({"body", "color", {key(0.f, 0, 0, "ff000080"), key(1.f, 0, 0, "0000ffff")}});
    writer.animation(extras);
    auto keyed = SkeletonJson::readText(writer.json(), nullptr);
    ASSERT_NE(keyed, nullptr);
    Skeleton s(keyed);
    keyed->findAnimation("extras")->apply(s, -1.f, 0.5f, false, nullptr);
    s.updateWorldTransform();
    // Arm scaled 2 along its own x axis (which points up): the hand is 40 above the arm.
    EXPECT_TRUE(near(Vec2(s.findBone("hand")->getWorldX(), s.findBone("hand")->getWorldY()), {10, 40}));
    EXPECT_NEAR(s.findBone("arm")->getWorldScaleX(), 2.f, 1e-4f);
    // The hand's y axis sheared by 45° (its x axis stays): its local (0, 10) goes through the
    // arm (which turns its x to up, doubled, and its y to left): 10 · (-0.7071, -1.4142).
    EXPECT_TRUE(near(s.findBone("hand")->localToWorld({10, 0}), {10, 60}));
    // From the hand's origin at (10, 40) this is (10 - 7.0711, 40 - 14.1421).
    EXPECT_TRUE(near(s.findBone("hand")->localToWorld({0, 10}), {2.9289f, 25.8579f}));
    const Color4F& color = s.findSlot("body")->color;
    EXPECT_NEAR(color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(color.a, (128.f / 255.f + 1.f) / 2.f, 1e-3f);
}
