/*
 * Checks how skeleton data is put together from an atlas, a skeleton and a side file that adds
 * action names, boxes and sound cues. The side file's bytes are built in memory and registered as
 * a resource before loading, or fed straight to the parser when cut short. Cues end up as extra
 * timelines on the skeleton's animations, so applying an animation state is enough to play them.
 * To observe that, the fixture installs a recording audio engine and fills the shared sound
 * manager with a small table, and the tests compare the paths that were played.
 */
#include "qenCore/animation/SpineAnimationData.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "qenCore/animation/SoundTimeline.h"
#include "qenCore/data/InputStream.h"
#include "qenCore/sound/SoundManager.h"
#include "tests/support/AnimationFiles.h"
#include "tests/support/BigEndianWriter.h"
#include "tests/support/SkeletonFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cc::SpineAnimationData;
using testsupport::SkeletonSideFile;

// Cues on both animations of the hero skeleton and one on an animation it lacks; actions
// "walk", "attack" and "dance" (the skeleton has no "dance").
SkeletonSideFile heroSideFile()
{
    // Each action holds its attack box first and its collision box second, both as two corners and
    // not as origin and size. The collision box of "walk", {-5, -30, 5, 0}, therefore reads back
    // as Rect(-5, -30, 10, 30).
    SkeletonSideFile file;
    file.cues = {
        {"walk", {{"0.25", 1}, {"0.75", 2}}},
        {"ghost", {{"0.1", 3}}},
        {"attack", {{"0.1", 0}}},
    };
    file.actions = {
        {"walk", {-10, -20, 10, 0}, {-5, -30, 5, 0}},
        {"attack", {0, 0, 40, 10}, {-6, -6, 6, 6}},
        {"dance", {0, 0, 1, 1}, {0, 0, 2, 2}},
    };
    return file;
}

// The music table: sound id i plays "sounds/s<i>.mp3".
std::string soundTable(int count)
{
    // The count goes in front as a 16-bit number, so it has to fit an int16_t. An id is simply the
    // position of its name in the table.
    testsupport::BigEndianWriter w;
    w.WriteJInt16(static_cast<int16_t>(count));
    for (int i = 0; i < count; ++i) w.WriteStringUTF8("s" + std::to_string(i) + ".mp3");
    return w.str();
}

class SpineAnimationDataTest : public testsupport::SkeletonFixture {
protected:
    void SetUp() override
    {
        // The base class sets up first and is torn down last. The audio limit is switched off so
        // that it cannot swallow a cue and make a timeline look silent.
        SkeletonFixture::SetUp();
        engine::AudioEngine::setCurrent(&audio);
        sound.setSoundCanPlay(true);
        sound.setAudioCountLimitEnabled(false);
        // Four entries give ids 0 to 3, which covers every id used in heroSideFile().
        const std::string table = soundTable(4);
        cc::InputStream stream(std::vector<unsigned char>(table.begin(), table.end()));
        sound.initWithStream(stream);
    }
    void TearDown() override
    {
        // The recording engine is a member of this fixture and dies with it, while the
        // current-engine pointer is global. Without this reset the pointer would outlast the
        // object.
        engine::AudioEngine::setCurrent(nullptr);
        SkeletonFixture::TearDown();
    }

    // The side file must be registered before the load, which finds it by the name "hero". The
    // result can be null, so callers check it first.
    std::shared_ptr<SpineAnimationData> loadWithSideFile(const std::string& side)
    {
        addResource("ANIMATION/hero.sp", side);
        return SpineAnimationData::createWithFileName("hero");
    }

    engine::RecordingAudioEngine audio;
    // One instance shared by the whole process: its table and switches carry over from test to
    // test, which is why SetUp() sets them each time.
    cc::SoundManager& sound = cc::SoundManager::getInstance();
};

TEST_F(SpineAnimationDataTest, LoadsSkeletonAtlasAndSideFile)
{
    const auto data = loadWithSideFile(heroSideFile().bytes());
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->getAtlas(), nullptr);
    ASSERT_NE(data->getSkeletonData(), nullptr);
    EXPECT_NE(data->getSkeletonData()->findAnimation("walk"), nullptr);

    EXPECT_EQ(data->getActionCount(), 3);
    EXPECT_EQ(data->getActionNameByIndex(0), "walk");
    EXPECT_EQ(data->getActionNameByIndex(2), "dance");
    EXPECT_EQ(data->getActionNameByIndex(3), "");
    EXPECT_EQ(data->getActionNameByIndex(-1), "");
    EXPECT_EQ(data->getActionIndexByName("attack"), 1);
    EXPECT_EQ(data->getActionIndexByName("run"), -1);

    EXPECT_EQ(data->getAttackBox(1), engine::Rect(0, 0, 40, 10));
    EXPECT_EQ(data->getCollisionBox(0), engine::Rect(-5, -30, 10, 30));
    EXPECT_EQ(data->getCollisionBox(5), engine::Rect()) << "no action at that index";

    EXPECT_FLOAT_EQ(data->getAnimationDuration(0), 1.f);
    EXPECT_FLOAT_EQ(data->getAnimationDuration(1), 0.5f);
    // -1 stands both for a named action without an animation and for an index without an action,
    // so callers cannot tell the two apart by it.
    EXPECT_FLOAT_EQ(data->getAnimationDuration(2), -1.f) << "the skeleton has no \"dance\"";
    EXPECT_FLOAT_EQ(data->getAnimationDuration(7), -1.f);

    // One sound timeline per cue, appended after the skeleton's own; the cue naming no
    // animation is skipped.
    const auto& walkTimelines = data->getSkeletonData()->findAnimation("walk")->getTimelines();
    const auto* cue = dynamic_cast<const cc::SoundTimeline*>(walkTimelines.back().get());
    ASSERT_NE(cue, nullptr);
    // Both times are exact in binary, so the floats read from the text can be compared for plain
    // equality.
    EXPECT_EQ(cue->getTimes(), (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(cue->getSoundIds(), (std::vector<int>{1, 2}));
    EXPECT_NE(dynamic_cast<const cc::SoundTimeline*>(
                  data->getSkeletonData()->findAnimation("attack")->getTimelines().back().get()),
              nullptr);
}

// The cues play while the skeletal runtime advances a looping "walk" in 0.1 s steps: each
// key once per loop, one sound per application.
TEST_F(SpineAnimationDataTest, SoundCuesPlayAsTheAnimationRuns)
{
    const auto data = loadWithSideFile(heroSideFile().bytes());
    ASSERT_NE(data, nullptr);
    engine::Skeleton skeleton(data->getSkeletonData());
    engine::AnimationState state(data->getSkeletonData());
    ASSERT_NE(state.setAnimation(0, "walk", true), nullptr);

    std::vector<std::string> perStep;
    std::size_t before = 0;
    for (int i = 0; i < 20; ++i) {
        // update() only moves the clock; the timelines run in apply(), so a cue is heard there and
        // the order of the two matters. The keys lie in the middle of a 0.1 s step, so rounding in
        // the summed time cannot push one into a neighbouring step.
        state.update(0.1f);
        state.apply(skeleton);
        const std::vector<std::string> played = audio.playedPaths();
        perStep.push_back(played.size() > before ? played.back() : "");
        EXPECT_LE(played.size(), before + 1) << "one sound per application";
        before = played.size();
    }
    std::vector<std::string> expected(20);
    for (int loop = 0; loop < 2; ++loop) {
        // Step i ends at (i + 1) * 0.1 s, so index 2 covers 0.2 to 0.3 s and index 12 the same
        // stretch of the second loop.
        expected[loop * 10 + 2] = "sounds/s1.mp3"; // 0.2 -> 0.3 crosses 0.25
        expected[loop * 10 + 7] = "sounds/s2.mp3"; // 0.7 -> 0.8 crosses 0.75
    }
    EXPECT_EQ(perStep, expected);
}

TEST_F(SpineAnimationDataTest, MissingFilesAndDamagedSideFiles)
{
    // No side file: the skeleton without names, boxes or cues.
    const auto bare = SpineAnimationData::createWithFileName("hero");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getActionCount(), 0);
    // The skeleton does have "walk", but durations are looked up through the action names, and
    // without a side file there are none.
    EXPECT_EQ(bare->getAnimationDuration(0), -1.f);

    // No atlas, or no skeleton: no data.
    EXPECT_EQ(SpineAnimationData::createWithFileName("ghost"), nullptr);
    addResource("EFFECT/half.atlas", "");
    EXPECT_EQ(SpineAnimationData::createWithFileName("half"), nullptr);

    // A side file cut short keeps what was read whole.
    const std::string whole = heroSideFile().bytes();
    struct Case {
        std::size_t keep;
        int actions;
    };
    // Takes off the whole record of "dance": its name, with five letters, and the eight box
    // values. Cutting a single byte gives the same two actions, because a record that is not
    // complete is dropped as a whole.
    const std::size_t withoutLastAction = whole.size() - (2 + 5 + 16);
    const Case cases[] = {{0, 0}, {5, 0}, {whole.size() - 1, 2}, {withoutLastAction, 2}, {whole.size(), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        std::string side = whole.substr(0, c.keep);
        cc::InputStream stream(std::vector<unsigned char>(side.begin(), side.end()));
        // There is no skeleton data here, so the cues have no animation to go to, yet the actions
        // behind them in the stream must still be read.
        SpineAnimationData data(bare->getAtlas(), nullptr);
        data.addSoundTimeLineData(stream);
        EXPECT_EQ(data.getActionCount(), c.actions);
    }
}

} // namespace
