#include "qenCore/sound/SoundManager.h"

#include "engine/audio/RecordingAudioEngine.h"

#include <gtest/gtest.h>

namespace {

using Kind = engine::RecordingAudioEngine::CallKind;

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::AudioEngine::setCurrent(&audio); }
    void TearDown() override { engine::AudioEngine::setCurrent(nullptr); }

    // The settings the preload step gives the manager.
    void usePreloadLimit()
    {
        sound.setAudioCountPerFrame(1);
        sound.setAudioCountLimitEnabled(true);
    }

    engine::RecordingAudioEngine audio;
    cc::SoundManager sound;
};

TEST_F(SoundManagerTest, Defaults)
{
    EXPECT_TRUE(sound.isSoundCanPlay());
    EXPECT_TRUE(sound.isMusicCanPlay());
    EXPECT_FLOAT_EQ(sound.getMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(sound.getSoundVolume(), 0.3f);
    EXPECT_EQ(sound.getAudioCountPerFrame(), 5);
    EXPECT_FALSE(sound.isAudioCountLimitEnabled());
}

TEST_F(SoundManagerTest, PerFrameLimitOfOneStartsEachFileOncePerFrame)
{
    usePreloadLimit();
    EXPECT_GE(sound.playSound("sounds/a.mp3"), 0);
    EXPECT_EQ(sound.playSound("sounds/a.mp3"), -1);
    EXPECT_GE(sound.playSound("sounds/b.mp3"), 0);
    EXPECT_EQ(audio.playedPaths(), (std::vector<std::string>{"sounds/a.mp3", "sounds/b.mp3"}));

    sound.update(1.f / 60.f); // next frame: counts cleared, a refused start is not replayed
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

    sound.update(0.f);
    sound.setAudioCountLimitEnabled(true);
    int started = 0;
    for (int i = 0; i < 7; ++i) {
        started += sound.playSound("sounds/a.mp3") >= 0 ? 1 : 0;
    }
    EXPECT_EQ(started, 5);
}

TEST_F(SoundManagerTest, PlaySoundByPathHonoursSwitchAndVolume)
{
    sound.setSoundVolume(0.5f);
    const int id = sound.playSound("sounds/a.mp3", true, 0.5f);
    ASSERT_GE(id, 0);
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
    sound.setSoundCanPlay(false);
    sound.playSound("sounds/a.mp3");
    sound.setSoundCanPlay(true);
    EXPECT_GE(sound.playSound("sounds/a.mp3"), 0);
}

TEST_F(SoundManagerTest, SameMusicIsNotRestartedUnlessForced)
{
    sound.playMusic("music/map.mp3", true, 1.f, nullptr, false);
    sound.playMusic("music/map.mp3", true, 1.f, nullptr, false);
    EXPECT_EQ(audio.countOf(Kind::Play), 1u);
    const int first = sound.getMusicHandle();
    EXPECT_FLOAT_EQ(audio.voice(first)->volume, 0.3f);

    sound.playMusic("music/map.mp3", true, 0.5f, nullptr, true);
    EXPECT_EQ(audio.countOf(Kind::Play), 2u);
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_FLOAT_EQ(audio.voice(sound.getMusicHandle())->volume, 0.15f);

    sound.playMusic("music/level.mp3");
    EXPECT_EQ(audio.countOf(Kind::Play), 3u);
    EXPECT_EQ(audio.countOf(Kind::Stop), 2u);
    sound.playMusic("");
    EXPECT_EQ(audio.countOf(Kind::Play), 3u);
}

TEST_F(SoundManagerTest, MusicStartedWhileOffIsMutedAndResumesWithoutRestart)
{
    sound.setMusicCanPlay(false);
    sound.playMusic("music/map.mp3");
    const int track = sound.getMusicHandle();
    ASSERT_GE(track, 0);
    EXPECT_FLOAT_EQ(audio.voice(track)->volume, 0.f);

    sound.setMusicCanPlay(true);
    EXPECT_EQ(audio.countOf(Kind::Play), 1u);
    EXPECT_TRUE(audio.isPlaying(track));
    EXPECT_FLOAT_EQ(audio.voice(track)->volume, 0.3f);

    sound.setMusicCanPlay(false);
    EXPECT_FALSE(audio.isPlaying(track));
    EXPECT_FLOAT_EQ(audio.voice(track)->volume, 0.f);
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
    EXPECT_EQ(audio.calls().size(), calls);
    EXPECT_FLOAT_EQ(sound.getMusicVolume(), 0.5f);
}

// A stopped track must not be taken for the one still playing.
TEST_F(SoundManagerTest, StoppedMusicCanBeStartedAgain)
{
    sound.playMusic("music/map.mp3");
    sound.setMusicStop();
    EXPECT_TRUE(sound.getCurrentMusicPath().empty());
    sound.playMusic("music/map.mp3");
    EXPECT_EQ(audio.countOf(Kind::Play), 2u);
    EXPECT_TRUE(audio.isPlaying(sound.getMusicHandle()));

    sound.setAllSoundStop();
    EXPECT_EQ(audio.countOf(Kind::StopAll), 1u);
    sound.playMusic("music/map.mp3");
    EXPECT_EQ(audio.countOf(Kind::Play), 3u);
}

TEST_F(SoundManagerTest, CacheCalls)
{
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

} // namespace
