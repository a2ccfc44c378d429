#include "qenCore/animation/AnimationData.h"

#include "qenCore/data/InputStream.h"
#include "tests/support/AnimationFiles.h"
#include "tests/support/BigEndianWriter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using cc::AnimationData;
using testsupport::ActorFile;

// Two images (the first with two suits), two modules, three frames (the largest of three
// modules), two actions: "walk" of three steps (absolute steps 0-2) and "hit" of five
// (absolute steps 3-7), two collision boxes, two attack boxes, one transform.
ActorFile sampleActor()
{
    ActorFile file;
    file.kind = -3;
    file.addImage("hero.png", {"hero_red", "hero_blue"});
    file.addImage("fx.png");
    file.addModule(0, 5, 6, 15, 26);
    file.addModule(1, 0, 0, 8, 4);
    file.discardedBytes = {1, 2, 3};
    file.discardedInts = {9, -9};
    file.addFrame({{0, 0, 10, 20, 1, 2, -1, 3}, {1, 1, -3, 4, 0, 0, 0, 0}}, 1, 0);
    file.addFrame({{4, 0, 0, 0}}, 0, 1);
    file.addFrame({{0, 0}, {2, 1}, {5, 0}}, 7, 7); // boxes that do not exist

    ActorFile::Step first;
    first.duration = 2;
    first.frame = 0;
    first.sound = 3;
    ActorFile::Step second;
    second.duration = 4;
    second.frame = 1;
    ActorFile::Step third;
    third.duration = 1;
    third.frame = 2;
    third.base = {0, 9, 0, 0};
    file.addAction({first, second, third});

    std::vector<ActorFile::Step> hit(5);
    hit[0].customs = {{7, 70}};
    hit[1].zones = {{1, {5, 6, 15, 26}}};
    hit[2].base = {-4, 0, 0, 12};
    hit[3].customs = {{2, 0}}; // a stored 0 still exists
    hit[4].customs = {{3, 30}};
    for (int i = 0; i < 5; ++i) {
        hit[i].frame = static_cast<int16_t>(i % 2);
        hit[i].duration = static_cast<uint8_t>(10 + i);
    }
    file.addAction(hit);
    file.actions[1].reserved = -1;

    file.collisionBoxes = {{0, 0, 10, 20}, {-8, -16, 8, 0}};
    file.attackBoxes = {{1, 2, 3, 4}, {-5, -5, 5, 5}};
    file.reserved = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
    file.transforms = {{30, 150, 50, 0x80FF2010}};
    return file;
}

std::shared_ptr<AnimationData> read(const std::string& bytes)
{
    std::vector<unsigned char> contents(bytes.begin(), bytes.end());
    cc::InputStream stream(std::move(contents));
    auto data = std::make_shared<AnimationData>();
    return data->initWithStream(stream) ? data : nullptr;
}

class AnimationDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = read(sampleActor().bytes());
        ASSERT_NE(data, nullptr);
    }
    std::shared_ptr<AnimationData> data;
};

TEST_F(AnimationDataTest, ImagesModulesAndFramesAsStored)
{
    EXPECT_EQ(data->getKind(), -3);
    ASSERT_EQ(data->getImages().size(), 2u);
    const AnimationData::Image& hero = data->getImages()[0];
    EXPECT_EQ(hero.name, "hero.png");
    EXPECT_EQ(hero.fullPath, "vfs/hero.png");
    EXPECT_EQ(hero.suitPaths, (std::vector<std::string>{"vfs/hero_red.png", "vfs/hero_blue.png"}));
    EXPECT_TRUE(data->getImages()[1].suitPaths.empty());

    // A module rectangle is x, y, width, height as stored, not left, top, right, bottom.
    const AnimationData::Module* module = data->getModule(0);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->imageIndex, 0);
    EXPECT_EQ(module->rect.origin, engine::Vec2(5, 6));
    EXPECT_EQ(module->rect.size, engine::Size(15, 26));

    ASSERT_EQ(data->getFrames().size(), 3u);
    const AnimationData::Frame& frame = data->getFrames()[0];
    EXPECT_EQ(frame.collisionBoxIndex, 1);
    EXPECT_EQ(frame.attackBoxIndex, 0);
    EXPECT_EQ(frame.moduleCount, 2);
    EXPECT_EQ(data->getFrames()[2].firstModule, 3);
    EXPECT_EQ(data->getFrameModuleEnd(), 6);
    EXPECT_EQ(data->getSpritePoolSize(), 3);

    // The offset stored as (10, 20) reads as (10, -20); the reserved values keep their places
    // around the transform index.
    const AnimationData::FrameModule* part = data->getFrameModule(frame, 0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->offset, engine::Vec2(10, -20));
    EXPECT_EQ(part->reserved1, 1);
    EXPECT_EQ(part->reserved2, 2);
    EXPECT_EQ(part->transformIndex, -1);
    EXPECT_EQ(part->reserved3, 3);
    const AnimationData::FrameModule* second = data->getFrameModule(frame, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transformCode, 1);
    EXPECT_EQ(second->moduleIndex, 1);
    EXPECT_EQ(second->offset, engine::Vec2(-3, -4));
    EXPECT_EQ(second->transformIndex, 0);
    EXPECT_EQ(data->getFrameModule(frame, 2), nullptr) << "beyond the frame's module count";
}

TEST_F(AnimationDataTest, BoxesReservedBlockAndTransforms)
{
    ASSERT_EQ(data->getCollisionBoxes().size(), 2u);
    EXPECT_EQ(data->getCollisionBoxes()[1].origin, engine::Vec2(-8, -16));
    EXPECT_EQ(data->getCollisionBoxes()[1].size, engine::Size(16, 16));
    ASSERT_EQ(data->getAttackBoxes().size(), 2u);
    EXPECT_EQ(data->getAttackBoxes()[0].size, engine::Size(2, 2));
    EXPECT_EQ(data->getReservedBlock(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    ASSERT_EQ(data->getTransforms().size(), 1u);
    const AnimationData::Transform& transform = data->getTransforms()[0];
    EXPECT_EQ(transform.rotation, 30);
    EXPECT_FLOAT_EQ(transform.scaleX, 1.5f);
    EXPECT_FLOAT_EQ(transform.scaleY, 0.5f);
    EXPECT_EQ(transform.opacity, 0x80);
    EXPECT_EQ(transform.color, engine::Color3B(0xFF, 0x20, 0x10));
    EXPECT_EQ(data->getTransform(-1), nullptr);
    EXPECT_EQ(data->getTransform(1), nullptr);
}

// The timeline a clip player walks through: per action its steps, per step the frame shown,
// its duration in ticks and its sound.
TEST_F(AnimationDataTest, ClipTimelineTable)
{
    ASSERT_EQ(data->getActionCount(), 2);
    EXPECT_EQ(data->getStepCount(0), 3);
    EXPECT_EQ(data->getStepCount(1), 5);
    EXPECT_EQ(data->getActions()[1].reserved, -1);
    EXPECT_EQ(data->getActions()[1].firstStep, 3);
    EXPECT_EQ(data->getStepEnd(), 8);

    struct Row {
        int action, step;
        int frame, duration, sound;
    };
    const Row rows[] = {
        {0, 0, 0, 2, 3}, {0, 1, 1, 4, -1}, {0, 2, 2, 1, -1},   {1, 0, 0, 10, -1},
        {1, 1, 1, 11, -1}, {1, 2, 0, 12, -1}, {1, 4, 0, 14, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "action " << row.action << " step " << row.step);
        const AnimationData::Step* step = data->getStep(row.action, row.step);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(data->getFrameID(row.action, row.step), row.frame);
        EXPECT_EQ(step->duration, row.duration);
        EXPECT_EQ(step->soundId, row.sound);
    }

    // No such step: frame 0, no step. A step past its action's count is not read from the
    // next action's steps.
    const std::pair<int, int> missing[] = {{-1, 0}, {2, 0}, {0, 3}, {0, -1}, {1, 5}};
    for (const auto& [action, step] : missing) {
        SCOPED_TRACE(testing::Message() << "action " << action << " step " << step);
        EXPECT_EQ(data->getStep(action, step), nullptr);
        EXPECT_EQ(data->getFrameID(action, step), 0);
    }
}

TEST_F(AnimationDataTest, KeyStepsAndTheirData)
{
    // Only a non-zero base value or any custom value or zone makes a key step.
    EXPECT_FALSE(data->isKeyFrame(0, 0));
    EXPECT_FALSE(data->isKeyFrame(0, 1));
    EXPECT_TRUE(data->isKeyFrame(0, 2));
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(data->isKeyFrame(1, s)) << s;
    EXPECT_FALSE(data->isKeyFrame(2, 0));

    EXPECT_EQ(data->getKeyFrameBaseData(0, 2, AnimationData::KeyFrameBase1), 9);
    EXPECT_TRUE(data->isKeyFrameBaseDataExist(0, 2, AnimationData::KeyFrameBase1));
    EXPECT_FALSE(data->isKeyFrameBaseDataExist(0, 2, AnimationData::KeyFrameBase0)) << "0 is not stored";
    EXPECT_EQ(data->getKeyFrameBaseData(1, 2, AnimationData::KeyFrameBase0), -4);
    EXPECT_EQ(data->getKeyFrameBaseData(1, 2, AnimationData::KeyFrameBase3), 12);

    // Step 3 with key 7 and step 7 with key 3 are distinct entries.
    EXPECT_EQ(data->getKeyFrameCustomData(1, 0, 7), 70);
    EXPECT_EQ(data->getKeyFrameCustomData(1, 4, 3), 30);
    EXPECT_FALSE(data->isKeyFrameCustomDataExist(1, 0, 3));
    EXPECT_FALSE(data->isKeyFrameCustomDataExist(1, 4, 7));
    EXPECT_TRUE(data->isKeyFrameCustomDataExist(1, 3, 2));
    EXPECT_EQ(data->getKeyFrameCustomData(1, 3, 2), 0);

    // A zone stored as left 5, top 6, right 15, bottom 26 reads as (5, 6) 10 × 20.
    EXPECT_TRUE(data->isKeyFrameCustomZoneDataExist(1, 1, 1));
    const engine::Rect zone = data->getKeyFrameCustomZoneData(1, 1, 1);
    EXPECT_EQ(zone.origin, engine::Vec2(5, 6));
    EXPECT_EQ(zone.size, engine::Size(10, 20));
    EXPECT_FALSE(data->isKeyFrameCustomZoneDataExist(1, 1, 2));

    // Neutral answers for a missing key or a missing step.
    const engine::Rect none = AnimationData::noRect();
    EXPECT_EQ(data->getKeyFrameCustomZoneData(1, 1, 2).origin, none.origin);
    EXPECT_EQ(data->getKeyFrameCustomZoneData(1, 1, 2).size, none.size);
    EXPECT_EQ(data->getKeyFrameCustomZoneData(5, 1, 1).size, none.size);
    EXPECT_EQ(data->getKeyFrameBaseData(-1, 0, AnimationData::KeyFrameBase1), 0);
    EXPECT_EQ(data->getKeyFrameCustomData(1, 9, 7), 0);
    EXPECT_FALSE(data->isKeyFrameCustomDataExist(9, 0, 7));
    EXPECT_FALSE(data->isKeyFrameBaseDataExist(0, 7, AnimationData::KeyFrameBase1));
}

TEST_F(AnimationDataTest, BoxesOfAStepsFrameAndSuits)
{
    const engine::Rect collision = data->getCollisionBox(0, 0); // frame 0: collision box 1
    EXPECT_EQ(collision.origin, engine::Vec2(-8, -16));
    EXPECT_EQ(collision.size, engine::Size(16, 16));
    const engine::Rect attack = data->getAttackBox(0, 1); // frame 1: attack box 1
    EXPECT_EQ(attack.origin, engine::Vec2(-5, -5));
    EXPECT_EQ(attack.size, engine::Size(10, 10));

    // Frame 2 names boxes that do not exist; action 7 does not exist.
    for (const engine::Rect& box : {data->getCollisionBox(0, 2), data->getAttackBox(0, 2), data->getCollisionBox(7, 0)}) {
        EXPECT_EQ(box, AnimationData::noRect());
    }

    struct Row {
        int image, suit;
        bool valid;
    };
    const Row rows[] = {{0, 0, true}, {0, 1, true}, {0, 2, false}, {0, -1, false},
                        {1, 0, false}, {2, 0, false}, {-1, 0, false}};
    for (const Row& row : rows) {
        EXPECT_EQ(data->isSuitIDVaild(row.image, row.suit), row.valid) << row.image << "/" << row.suit;
    }
}

// Indices that point nowhere are kept as stored; every query through them answers the neutral
// value.
TEST(AnimationDataIndices, PointingNowhereGiveNeutralAnswers)
{
    ActorFile file;
    file.addModule(5, 0, 0, 4, 4);                           // image 5 does not exist
    file.addFrame({{0, 500, 0, 0}, {0, 0, 0, 0, 0, 0, 7, 0}}); // module 500, transform 7
    file.frames.push_back({0, 0, 3, 1000});                  // modules past the table
    ActorFile::Step step;
    step.frame = 99; // no such frame
    file.addAction({step});
    file.actions.push_back({0, 2, 1000}); // steps past the table
    file.actions.push_back({0, 1, -3});   // negative first step

    const auto data = read(file.bytes());
    ASSERT_NE(data, nullptr);
    const AnimationData::Module* module = data->getModule(0);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(data->getImage(module->imageIndex), nullptr);
    const AnimationData::FrameModule* part = data->getFrameModule(data->getFrames()[0], 0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(data->getModule(part->moduleIndex), nullptr);
    EXPECT_EQ(data->getTransform(data->getFrameModule(data->getFrames()[0], 1)->transformIndex), nullptr);
    EXPECT_EQ(data->getFrameModule(data->getFrames()[1], 0), nullptr);

    EXPECT_EQ(data->getFrameID(0, 0), 99);
    EXPECT_EQ(data->getFrame(99), nullptr);
    EXPECT_EQ(data->getCollisionBox(0, 0).size, AnimationData::noRect().size);
    for (int action : {1, 2}) {
        EXPECT_EQ(data->getStep(action, 0), nullptr) << action;
        EXPECT_EQ(data->getFrameID(action, 0), 0) << action;
        EXPECT_FALSE(data->isKeyFrame(action, 0)) << action;
    }
}

// Damaged files: cut short or with counts larger than the bytes left give no data; negative
// signed counts read as empty tables.
TEST(AnimationDataDamage, DamagedFilesTable)
{
    const std::string whole = sampleActor().bytes();
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        bool loads;
    };
    const auto negativeCounts = [] {
        // Kind, no images, no modules, discarded block with negative counts, then every table
        // with a count of -1.
        testsupport::BigEndianWriter w;
        w.WriteInt8(0).WriteUInt8(0).WriteJUInt16(0);
        w.WriteJInt16(-1).WriteJInt16(-2); // -1 bytes, then (-1 + 1) shorts, then -2 ints
        w.WriteJInt16(0).WriteJUInt16(0);  // no frames, the closing first-module value
        w.WriteJInt16(0);                  // no frame modules
        w.WriteJInt16(-1).WriteJInt16(0);  // negative action count, the closing first step
        w.WriteJInt16(-1);                 // steps
        w.WriteJInt16(-1).WriteJInt16(-1); // boxes
        w.WriteJInt16(-1);                 // reserved block
        w.WriteJInt16(-1);                 // transforms
        return w.str();
    };
    const auto hugeFrameCount = [] {
        testsupport::BigEndianWriter w;
        w.WriteInt8(0).WriteUInt8(0).WriteJUInt16(0).WriteJInt16(0).WriteJInt16(0).WriteJInt16(0);
        w.WriteJInt16(-1); // 65535 frames, used as unsigned, with nothing after
        return w.str();
    };
    const Case cases[] = {
        {"whole", [&] { return whole; }, true},
        {"empty", [] { return std::string(); }, false},
        {"kind only", [&] { return whole.substr(0, 1); }, false},
        {"cut in the images", [&] { return whole.substr(0, 8); }, false},
        {"cut in the steps", [&] { return whole.substr(0, whole.size() / 2); }, false},
        {"last byte missing", [&] { return whole.substr(0, whole.size() - 1); }, false},
        {"trailing bytes", [&] { return whole + "xyz"; }, true},
        {"negative counts", negativeCounts, true},
        {"frame count beyond the file", hugeFrameCount, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = read(c.bytes());
        EXPECT_EQ(data != nullptr, c.loads);
        if (data && std::string(c.name) == "negative counts") {
            EXPECT_EQ(data->getActionCount(), 0);
            EXPECT_TRUE(data->getSteps().empty());
            EXPECT_TRUE(data->getCollisionBoxes().empty());
            EXPECT_TRUE(data->getTransforms().empty());
            EXPECT_EQ(data->getFrameID(0, 0), 0);
        }
    }
}

TEST(AnimationDataFile, ReadsTheFileOrGivesNullAndLogs)
{
    testsupport::ResourceFolder folder;
    folder.write("ANIMATION/hero.actor", sampleActor().bytes());
    const auto data = AnimationData::createWithFileName("ANIMATION/hero.actor");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getActionCount(), 2);
    EXPECT_TRUE(data->getFileName().empty()) << "the cache names the data";

    testsupport::LogCapture log;
    EXPECT_EQ(AnimationData::createWithFileName("ANIMATION/ghost.actor"), nullptr);
    EXPECT_TRUE(log.contains("LoadFile :ANIMATION/ghost.actor Failed!"));

    folder.write("ANIMATION/broken.actor", sampleActor().bytes().substr(0, 40));
    EXPECT_EQ(AnimationData::createWithFileName("ANIMATION/broken.actor"), nullptr);
}

} // namespace
