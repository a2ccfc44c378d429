/*
 * Plays sounds and music through a SoundManager while a recording engine stands in for the audio
 * device, so the tests can inspect each call, voice and volume. Sounds pass an on/off switch and
 * an optional limit per file and frame, which stepping the director clears. Music is a single
 * track with its own switch, volume and remembered path. The later tests load a table of sound
 * names from a file and play its entries by index.
 */
#include "qenCore/sound/SoundManager.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "qenCore/data/InputStream.h"
#include "tests/support/BigEndianWriter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Kind = engine::RecordingAudioEngine::CallKind;

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::AudioEngine::setCurrent(&audio); }
    void TearDown() override
    {
        // The engine is registered globally but belongs to the fixture, so it is withdrawn before
        // the fixture's members are destroyed.
        engine::AudioEngine::setCurrent(nullptr);
        engine::Director::getInstance().reset();
    }
    static void nextFrame() { engine::Director::getInstance().stepFrame(); }

    // The settings the preload step gives the manager.
    void usePreloadLimit()
    {
        sound.setAudioCountPerFrame(1);
        sound.setAudioCountLimitEnabled(true);
    }

    // Declared before the manager and therefore destroyed after it.
    engine::RecordingAudioEngine audio;
    cc::SoundManager sound;
};

TEST_F(SoundManagerTest, Defaults)
{
    EXPECT_TRUE(sound.isSoundCanPlay());
    EXPECT_TRUE(sound.isMusicCanPlay());
    // This default of 0.3 is the factor behind the music volumes expected further down.
    EXPECT_FLOAT_EQ(sound.getMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(sound.getSoundVolume(), 0.3f);
    EXPECT_EQ(sound.getAudioCountPerFrame(), 5);
    EXPECT_FALSE(sound.isAudioCountLimitEnabled());
}

TEST_F(SoundManagerTest, PerFrameLimitOfOneStartsEachFileOncePerFrame)
{
    usePreloadLimit();
    EXPECT_GE(sound.playSound("sounds/a.mp3"), 0);
    // The limit is counted for each path, so a second start of the same file is refused with -1
    // while another file may still start in this frame.
    EXPECT_EQ(sound.playSound("sounds/a.mp3"), -1);
    EXPECT_GE(sound.playSound("sounds/b.mp3"), 0);
    EXPECT_EQ(audio.playedPaths(), (std::vector<std::string>{"sounds/a.mp3", "sounds/b.mp3"}));

    nextFrame(); // counts cleared; a refused start is not replayed
    EXPECT_EQ(audio.playedPaths().size(), 2u);
    EXPECT_GE(sound.playSound("sounds/a.mp3"), 0);
    EXPECT_EQ(audio.playedPaths().size(), 3u);
}

TEST_F(SoundManagerTest, PerFrameLimitCountsUpToTheLimitAndOnlyWhenEnabled)
{
    for (int i = 0; i < 7; ++i) {
        sound.playSound("sounds/a.mp3");
    }
    EXPECT_EQ(audio.playedPaths().size(), 7u); // limit off by default

    // Begins with fresh counts, so the seven starts above cannot use up the limit of five checked
    // next.
    nextFrame();
    sound.setAudioCountLimitEnabled(true);
    int started = 0;
    for (int i = 0; i < 7; ++i) {
        started += sound.playSound("sounds/a.mp3") >= 0 ? 1 : 0;
    }
    EXPECT_EQ(started, 5);
}

// The per-frame step survives a director reset (tests reset it between cases).
TEST_F(SoundManagerTest, LimitIsClearedEveryFrameAfterADirectorReset)
{
    usePreloadLimit();
    engine::Director::getInstance().reset();
    EXPECT_GE(sound.playSound("sounds/a.mp3"), 0);
    EXPECT_EQ(sound.playSound("sounds/a.mp3"), -1);
    nextFrame();
    EXPECT_GE(sound.playSound("sounds/a.mp3"), 0);
    // Two further frames, the second after one with no sound, show that the clearing step keeps
    // running and was not a single event.
    nextFrame();
    nextFrame();
    EXPECT_GE(sound.playSound("sounds/a.mp3"), 0);
}

TEST_F(SoundManagerTest, PlaySoundByPathHonoursSwitchAndVolume)
{
    sound.setSoundVolume(0.5f);
    const int id = sound.playSound("sounds/a.mp3", true, 0.5f);
    ASSERT_GE(id, 0);
    // The volume given to the engine is the manager's volume times the request's: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(audio.voice(id)->volume, 0.25f);
    EXPECT_TRUE(audio.voice(id)->loop);
    EXPECT_EQ(sound.playSound(""), -1);

    sound.setSoundCanPlay(false);
    EXPECT_EQ(sound.playSound("sounds/b.mp3"), -1);
    EXPECT_TRUE(audio.isPlaying(id)); // sounds already playing continue
    sound.setSoundVolume(0.9f);       // ignored while sound is off
    EXPECT_FLOAT_EQ(sound.getSoundVolume(), 0.5f);
    EXPECT_EQ(audio.playedPaths().size(), 1u);
}

TEST_F(SoundManagerTest, RefusedAndSilencedRequestsDoNotCountTowardsTheLimit)
{
    usePreloadLimit();
    // With a limit of one, counting this silenced request would make the next one return -1.
    sound.setSoundCanPlay(false);
    sound.playSound("sounds/a.mp3");
    sound.setSoundCanPlay(true);
    EXPECT_GE(sound.playSound("sounds/a.mp3"), 0);
}

TEST_F(SoundManagerTest, SameMusicIsNotRestartedUnlessForced)
{
    sound.playMusic("music/map.mp3", true, 1.f, nullptr, false);
    // The last argument forces a restart. Without it, asking for the path that is already playing
    // changes nothing, so only one Play is recorded.
    sound.playMusic("music/map.mp3", true, 1.f, nullptr, false);
    EXPECT_EQ(audio.countOf(Kind::Play), 1u);
    const int first = sound.getMusicHandle();
    EXPECT_FLOAT_EQ(audio.voice(first)->volume, 0.3f);

    sound.playMusic("music/map.mp3", true, 0.5f, nullptr, true);
    EXPECT_EQ(audio.countOf(Kind::Play), 2u);
    EXPECT_FALSE(audio.isPlaying(first));
    // The request's 0.5 times the default music volume 0.3.
    EXPECT_FLOAT_EQ(audio.voice(sound.getMusicHandle())->volume, 0.15f);

    sound.playMusic("music/level.mp3");
    EXPECT_EQ(audio.countOf(Kind::Play), 3u);
    // One stop comes from the forced restart and one from the change to another track.
    EXPECT_EQ(audio.countOf(Kind::Stop), 2u);
    sound.playMusic("");
    EXPECT_EQ(audio.countOf(Kind::Play), 3u);
}

TEST_F(SoundManagerTest, MusicStartedWhileOffIsMutedAndResumesWithoutRestart)
{
    sound.setMusicCanPlay(false);
    // While music is off the track is still started, at volume 0, so there is a handle that
    // switching on can raise to 0.3 without a second Play.
    sound.playMusic("music/map.mp3");
    const int track = sound.getMusicHandle();
    ASSERT_GE(track, 0);
    EXPECT_FLOAT_EQ(audio.voice(track)->volume, 0.f);

    sound.setMusicCanPlay(true);
    EXPECT_EQ(audio.countOf(Kind::Play), 1u);
    EXPECT_TRUE(audio.isPlaying(track));
    EXPECT_FLOAT_EQ(audio.voice(track)->volume, 0.3f);

    sound.setMusicCanPlay(false);
    // Switching off pauses the track as well as muting it, and the handle stays valid for the
    // checks.
    EXPECT_FALSE(audio.isPlaying(track));
    EXPECT_FLOAT_EQ(audio.voice(track)->volume, 0.f);
    // Comparing the number of recorded calls shows that the repeated switch never reaches the
    // engine.
    const std::size_t calls = audio.calls().size();
    sound.setMusicCanPlay(false); // unchanged: nothing happens
    EXPECT_EQ(audio.calls().size(), calls);
}

TEST_F(SoundManagerTest, MusicPauseResumeAndVolumeActOnlyWhileMusicIsOn)
{
    sound.playMusic("music/map.mp3");
    const int track = sound.getMusicHandle();
    sound.setMusicPause();
    EXPECT_FALSE(audio.isPlaying(track));
    EXPECT_FLOAT_EQ(audio.voice(track)->volume, 0.f);
    sound.setMusicResume();
    EXPECT_TRUE(audio.isPlaying(track));
    sound.setMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.voice(track)->volume, 0.5f);

    sound.setMusicCanPlay(false);
    const std::size_t calls = audio.calls().size();
    sound.setMusicResume();
    sound.setMusicPause();
    sound.setMusicVolume(0.8f);
    // With music off, none of the three calls reaches the engine, and the stored volume also stays
    // at 0.5.
    EXPECT_EQ(audio.calls().size(), calls);
    EXPECT_FLOAT_EQ(sound.getMusicVolume(), 0.5f);
}

// A stopped track must not be taken for the one still playing.
TEST_F(SoundManagerTest, StoppedMusicCanBeStartedAgain)
{
    sound.playMusic("music/map.mp3");
    sound.setMusicStop();
    // The remembered path is what playMusic compares against; if stopping left it in place, the
    // next request for the same file would be skipped.
    EXPECT_TRUE(sound.getCurrentMusicPath().empty());
    sound.playMusic("music/map.mp3");
    EXPECT_EQ(audio.countOf(Kind::Play), 2u);
    EXPECT_TRUE(audio.isPlaying(sound.getMusicHandle()));

    // Stopping everything must forget the track too, or the third Play below would not happen.
    sound.setAllSoundStop();
    EXPECT_EQ(audio.countOf(Kind::StopAll), 1u);
    sound.playMusic("music/map.mp3");
    EXPECT_EQ(audio.countOf(Kind::Play), 3u);
}

TEST_F(SoundManagerTest, CacheCalls)
{
    // Empty names are dropped by the manager before they reach the engine.
    sound.preloadSound("");
    sound.preloadMusic("");
    EXPECT_TRUE(audio.calls().empty());
    sound.preloadSound("sounds/a.mp3");
    sound.preloadMusic("music/map.mp3");
    sound.unloadEffect("sounds/a.mp3");
    sound.pauseAll();
    sound.resumeAll();
    const std::vector<Kind> expected = {Kind::Preload, Kind::Preload, Kind::Unload, Kind::PauseAll, Kind::ResumeAll};
    ASSERT_EQ(audio.calls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(audio.calls()[i].kind, expected[i]);
    }
}

// "Scene/music.bin": a J-int16 count, then that many names.
std::string musicTable(int16_t count, const std::vector<std::string>& names)
{
    testsupport::BigEndianWriter writer;
    // The count is written as given and not taken from the names, so tests can build tables whose
    // count is negative or too large.
    writer.WriteJInt16(count);
    for (const std::string& name : names) {
        writer.WriteStringUTF8(name);
    }
    return writer.str();
}

// Adds a temporary resource folder to the sound fixture, for the tests that load the table from a
// file.
class SoundTableTest : public SoundManagerTest {
protected:
    void SetUp() override
    {
        SoundManagerTest::SetUp();
        // Starts from a new FileUtils instance so that only this test's folder is its resource
        // root; TearDown discards it while the folder still exists.
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setResourceRoot(resources.path());
    }
    void TearDown() override
    {
        engine::FileUtils::destroyInstance();
        SoundManagerTest::TearDown();
    }

    testsupport::TempDir resources;
};

TEST_F(SoundTableTest, TableEntriesArePlayedById)
{
    resources.writeFile("Scene/music.bin", musicTable(3, {"click.mp3", "win.mp3", "lose.mp3"}));
    ASSERT_TRUE(sound.initWithFile("Scene/music.bin"));
    // The file holds bare names and loading puts "sounds/" in front, in file order, so the
    // position is the ID.
    EXPECT_EQ(sound.getSoundTable(), (std::vector<std::string>{"sounds/click.mp3", "sounds/win.mp3", "sounds/lose.mp3"}));

    sound.setSoundVolume(0.6f);
    sound.playSound(1);
    sound.playSound(3); // equal to the table size
    sound.playSound(-1);
    // Valid IDs are 0 to 2, so of the three requests only ID 1 starts a sound.
    EXPECT_EQ(audio.playedPaths(), (std::vector<std::string>{"sounds/win.mp3"}));
    EXPECT_FLOAT_EQ(audio.calls()[0].volume, 0.6f);
    sound.setSoundCanPlay(false);
    sound.playSound(0);
    EXPECT_EQ(audio.playedPaths().size(), 1u);

    sound.preloadAllEditorSound();
    EXPECT_EQ(audio.preloaded(), sound.getSoundTable());
    // Emptying the record lets the indices below start at the first unload call.
    audio.clearCalls();
    sound.unloadAllEffectFromEditor();
    // One StopAll followed by an unload for each of the three entries, in table order.
    ASSERT_EQ(audio.calls().size(), 4u);
    EXPECT_EQ(audio.calls()[0].kind, Kind::StopAll);
    EXPECT_EQ(audio.calls()[3].path, "sounds/lose.mp3");
    EXPECT_TRUE(audio.preloaded().empty());
}

TEST_F(SoundTableTest, UnreadableFileLogsAndLeavesNoTable)
{
    resources.writeFile("Scene/music.bin", musicTable(1, {"old.mp3"}));
    ASSERT_TRUE(sound.initWithFile("Scene/music.bin"));
    testsupport::LogCapture log;
    EXPECT_FALSE(sound.initWithFile("Scene/missing.bin"));
    EXPECT_TRUE(log.contains("LoadFile :Scene/missing.bin Failed!"));
    // The earlier load had left one entry, so an empty table shows that a failed load also drops
    // the old one.
    EXPECT_TRUE(sound.getSoundTable().empty());
}

TEST_F(SoundTableTest, DamagedTablesKeepTheWholeEntries)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> expected;
    };
    std::string truncated = musicTable(2, {"a.mp3", "bbbbb.mp3"});
    // Cuts into the second name, so that entry can't be read completely and is left out.
    truncated.resize(truncated.size() - 3);
    // A negative count reads nothing even though a name follows; a count of 5 with a single name
    // keeps that name.
    const Case cases[] = {
        {musicTable(-4, {"a.mp3"}), {}},
        {musicTable(5, {"a.mp3"}), {"sounds/a.mp3"}},
        {truncated, {"sounds/a.mp3"}},
        {musicTable(0, {}), {}},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes(c.bytes.begin(), c.bytes.end());
        cc::InputStream stream(std::move(bytes));
        // The same manager is reused, so each load must replace the table of the row before: the
        // last row expects none after one entry.
        sound.initWithStream(stream);
        EXPECT_EQ(sound.getSoundTable(), c.expected);
    }
}

} // namespace
