/*
 * Reads skeleton documents from JSON text and checks the bones, slots, skins, events and
 * animations that come out. The hero document serves as the good case, while small hand-written
 * documents hold one oddity or fault at a time. Unknown keys, unsupported attachment kinds and
 * pictures absent from the atlas are tolerated; wrong types, dangling names and bad numbers reject
 * the whole document with null.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

#include "tests/support/SkeletonFixture.h"
#include "tests/support/SkeletonWriter.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SkeletonJsonTest : public testsupport::SkeletonFixture {};

// Gives null for an unknown skin, a missing attachment or one of another type. The type is checked
// before the cast because the skin hands out the base class.
const RegionAttachment* region(const SkeletonData& data, const std::string& skin, const std::string& slot,
                               const std::string& name)
{
    const Skin* s = data.findSkin(skin);
    const Attachment* a = s ? s->getAttachment(static_cast<std::size_t>(data.findSlotIndex(slot)), name) : nullptr;
    return a && a->getType() == AttachmentType::Region ? static_cast<const RegionAttachment*>(a) : nullptr;
}

} // namespace

TEST_F(SkeletonJsonTest, ReadsBonesSlotsSkinsEventsAndAnimations)
{
    auto data = loadHero();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->version, "3.8.99");
    ASSERT_EQ(data->bones.size(), 3u);
    // A parent is stored as an index into bones, not as a pointer.
    EXPECT_EQ(data->findBone("hand")->parent, data->findBoneIndex("arm"));
    EXPECT_FLOAT_EQ(data->findBone("arm")->rotation, 90.f);
    EXPECT_EQ(data->findBone("nope"), nullptr);
    EXPECT_EQ(data->findSlot("weapon")->attachmentName, "sword");

    // Names keep the order of the document; sorted ones would put attack first.
    EXPECT_EQ(data->getAnimationNames(), (std::vector<std::string>{"walk", "attack"}));
    EXPECT_FLOAT_EQ(data->findAnimation("walk")->getDuration(), 1.f);
    EXPECT_FLOAT_EQ(data->findAnimation("attack")->getDuration(), 0.5f);
    EXPECT_EQ(data->findAnimation("run"), nullptr);

    EXPECT_EQ(data->findEvent("step")->intValue, 7);
    EXPECT_EQ(data->findEvent("hit")->stringValue, "ow");

    const RegionAttachment* sword = region(*data, "default", "weapon", "sword");
    const RegionAttachment* gold = region(*data, "gold", "weapon", "sword");
    ASSERT_TRUE(sword && gold);
    EXPECT_EQ(sword->region, data->atlas->findRegion("sword"));
    // Both skins use the attachment name "sword" for the weapon slot; only the atlas region behind
    // it differs, which is how a skin swaps the picture.
    EXPECT_EQ(gold->region, data->atlas->findRegion("sword_gold"));
    EXPECT_NE(sword->texture, nullptr);
    const Attachment* box = data->getDefaultSkin()->getAttachment(2, "box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), AttachmentType::BoundingBox);
    EXPECT_EQ(static_cast<const BoundingBoxAttachment*>(box)->vertexCount, 4u);
}

TEST_F(SkeletonJsonTest, ArrayFormOfSkinsReadsTheSame)
{
    auto atlas = Atlas::createFromFile("EFFECT/hero.atlas");
    auto data = SkeletonJson::readText(testsupport::heroSkeleton().skinsAsArray().json(), atlas);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->skins.size(), 2u);
    EXPECT_NE(region(*data, "gold", "weapon", "sword"), nullptr);
    EXPECT_NE(region(*data, "default", "body", "body"), nullptr);
}

TEST_F(SkeletonJsonTest, ScaleMultipliesLengthsAndPositions)
{
    auto data = loadHero(2.f);
    ASSERT_NE(data, nullptr);
    // Lengths double: arm x from 10 to 20, body width from 20 to 40, the box corner from -5 to
    // -10. Times stay as they are.
    EXPECT_FLOAT_EQ(data->findBone("arm")->x, 20.f);
    EXPECT_FLOAT_EQ(data->findBone("arm")->rotation, 90.f); // angles are not scaled
    EXPECT_FLOAT_EQ(region(*data, "default", "body", "body")->width, 40.f);
    const auto* box = static_cast<const BoundingBoxAttachment*>(data->getDefaultSkin()->getAttachment(2, "box"));
    EXPECT_FLOAT_EQ(box->vertices[0], -10.f);
    EXPECT_FLOAT_EQ(data->findAnimation("walk")->getDuration(), 1.f);
}

TEST_F(SkeletonJsonTest, RegionsMissingFromTheAtlasAreKeptWithoutPicture)
{
    testsupport::SkeletonWriter writer;
    writer.bone("root", "", 0, 0).slot("s", "root", "ghost").region("default", "s", "ghost", 4, 4);
    auto data = SkeletonJson::readText(writer.json(), Atlas::createFromFile("EFFECT/hero.atlas"));
    ASSERT_NE(data, nullptr);
    const RegionAttachment* ghost = region(*data, "default", "s", "ghost");
    ASSERT_NE(ghost, nullptr);
    // The attachment survives with a null region, so code using one has to check the pointer.
    EXPECT_EQ(ghost->region, nullptr);
}

TEST_F(SkeletonJsonTest, UnknownKeysAndAttachmentKindsAreSkipped)
{
    // The mesh and the point are dropped, leaving the skin empty, and "wiggle" is passed over. The
    // curve of eight numbers is accepted, and its key has no time, which counts as 0. The duration
    // is the latest key of the timelines read: 2 from rotate, against 1 from translate.
    const std::string json = R"({"skeleton":{"hash":"x","images":"./"},"ik":[],"bones":[{"name":"root","color":"ff0000ff",
        "transform":"normal"}],"slots":[{"name":"s","bone":"root","dark":"000000"}],
        "skins":{"default":{"s":{"m":{"type":"mesh","uvs":[]},"p":{"type":"point"}}}},
        "animations":{"a":{"bones":{"root":{"rotate":[{"time":2,"angle":1}],"wiggle":[{}],
        "translate":[{"curve":[0.2,0,0.8,1,0.2,0,0.8,1]},{"time":1}]}},"deform":{}}}})";
    auto data = SkeletonJson::readText(json, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->getDefaultSkin()->getAttachments().empty());
    EXPECT_FLOAT_EQ(data->findAnimation("a")->getDuration(), 2.f);
}

TEST_F(SkeletonJsonTest, DamagedDocumentsGiveNull)
{
    // A fragment without outer braces, so that a row can add its own section. Its two bones and
    // one slot are valid, which leaves the added section as the only fault.
    const std::string bones = R"("bones":[{"name":"root"},{"name":"b","parent":"root"}],"slots":[{"name":"s","bone":"b"}])";
    // Some faults lie in the numbers. Three vertices need six numbers, but the box has three. Five
    // numbers for one vertex are read as weighted: one bone, index 9, then x, y and weight, and
    // there are only two bones. Offset 3 would move the only slot out of the draw order. Parents
    // must come before their children, and key times may not fall.
    const struct {
        const char* what;
        std::string json;
    } cases[] = {
        {"not JSON", "skeleton"},
        {"not an object", "[1,2]"},
        {"bones not a list", R"({"bones":{}})"},
        {"bone without name", R"({"bones":[{"x":1}]})"},
        {"parent after child", R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})"},
        {"number as text", R"({"bones":[{"name":"a","x":"1"}]})"},
        {"slot on unknown bone", R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"z"}]})"},
        {"bad colour", "{" + bones + R"(,"skins":{}, "animations":{"a":{"slots":{"s":{"color":[{"color":"GG0000ff"}]}}}}})"},
        {"skin of unknown slot", R"({"bones":[{"name":"a"}],"skins":{"default":{"zz":{}}}})"},
        {"box with too few numbers", "{" + bones + R"(,"skins":{"default":{"s":{"bb":{"type":"boundingbox","vertexCount":3,"vertices":[0,0,1]}}}}})"},
        {"weighted box on unknown bone", "{" + bones + R"(,"skins":{"default":{"s":{"bb":{"type":"boundingbox","vertexCount":1,"vertices":[1,9,0,0,1]}}}}})"},
        {"timeline of unknown bone", "{" + bones + R"(,"animations":{"a":{"bones":{"zz":{"rotate":[]}}}}})"},
        {"times going back", "{" + bones + R"(,"animations":{"a":{"bones":{"b":{"rotate":[{"time":1},{"time":0.5}]}}}}})"},
        {"negative time", "{" + bones + R"(,"animations":{"a":{"bones":{"b":{"translate":[{"time":-1}]}}}}})"},
        {"curve of five", "{" + bones + R"(,"animations":{"a":{"bones":{"b":{"scale":[{"curve":[0,0,1,1,1]}]}}}}})"},
        {"curve of three", "{" + bones + R"(,"animations":{"a":{"bones":{"b":{"scale":[{"curve":[0,0,1]}]}}}}})"},
        {"unknown event", "{" + bones + R"(,"animations":{"a":{"events":[{"time":0,"name":"boom"}]}}})"},
        {"draw order offset outside", "{" + bones + R"(,"animations":{"a":{"drawOrder":[{"offsets":[{"slot":"s","offset":3}]}]}}})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkeletonJson::readText(c.json, nullptr), nullptr) << c.what;

    const std::string good = testsupport::heroSkeleton().json();
    // The uncut text has to load first, or the failures of the cuts would prove nothing.
    ASSERT_NE(SkeletonJson::readText(good, nullptr), nullptr);
    // Unlike atlas text, no cut of a JSON object is valid, because its closing brace is gone. The
    // bound keeps at least the last two characters off; steps of 7 save time while still cutting
    // at varied places.
    for (std::size_t n = 0; n + 1 < good.size(); n += 7)
        EXPECT_EQ(SkeletonJson::readText(good.substr(0, n), nullptr), nullptr) << "cut at " << n;
    EXPECT_EQ(SkeletonJson::readFile("EFFECT/none.json", nullptr), nullptr);
    // Nesting far deeper than any skeleton file is refused without parsing it.
    EXPECT_EQ(SkeletonJson::readText(std::string(100000, '[') + std::string(100000, ']'), nullptr), nullptr);
    // Brackets inside a string are not nesting, and the escaped quote does not end the string. A
    // depth check that merely counted brackets would see ten extra levels here.
    EXPECT_NE(SkeletonJson::readText(R"({"bones":[{"name":"[[[[{{{{\"[["}]})", nullptr), nullptr);
}
