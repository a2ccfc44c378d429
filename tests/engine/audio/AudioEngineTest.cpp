/*
 * Covers the audio interface through three engines: the silent one in place when none is set, the
 * recorder that other tests can listen to, and the desktop engine in its closed state.
 * AudioEngine::setCurrent swaps the engine that getCurrent hands out, while the recorder tests
 * drive their own instance directly. The last test checks the file reader that can feed the
 * desktop engine, against a temporary resource root.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/DesktopAudio.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/audio/SdlAudioEngine.h"

#include "tests/support/TempFileRoots.h"

#include <gtest/gtest.h>

using engine::AudioEngine;
using engine::RecordingAudioEngine;
using Kind = engine::RecordingAudioEngine::CallKind;

TEST(AudioEngine, CurrentIsSilentUntilSetAndAfterReset)
{
    EXPECT_EQ(AudioEngine::getCurrent().play("sounds/a.mp3", false, 1.f, nullptr), AudioEngine::INVALID_AUDIO_ID);
    RecordingAudioEngine recorder;
    AudioEngine::setCurrent(&recorder);
    EXPECT_EQ(&AudioEngine::getCurrent(), &recorder);
    // The first id is 0, so callers have to compare with INVALID_AUDIO_ID and not test an id for
    // truth.
    EXPECT_EQ(AudioEngine::getCurrent().play("sounds/a.mp3", false, 1.f, nullptr), 0);
    // The recorder is a local object, so it must be taken out again before the test returns, or
    // the current engine would dangle.
    AudioEngine::setCurrent(nullptr);
    EXPECT_NE(&AudioEngine::getCurrent(), &recorder);
    EXPECT_EQ(AudioEngine::getCurrent().play("sounds/a.mp3", false, 1.f, nullptr), AudioEngine::INVALID_AUDIO_ID);
}

TEST(RecordingAudioEngine, RecordsCallsInOrderAndTracksVoices)
{
    RecordingAudioEngine recorder;
    engine::AudioProfile profile;
    EXPECT_EQ(recorder.play("a.mp3", true, 0.5f, &profile), 0);
    // An empty path is refused and uses up no id, which is why the next play gets 1. The call is
    // still recorded.
    EXPECT_EQ(recorder.play("", false, 1.f, nullptr), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(recorder.play("b.mp3", false, 1.f, nullptr), 1);
    recorder.pause(0);
    EXPECT_FALSE(recorder.isPlaying(0));
    recorder.setVolume(0, 0.25f);
    recorder.resume(0);
    EXPECT_TRUE(recorder.isPlaying(0));
    EXPECT_FLOAT_EQ(recorder.voice(0)->volume, 0.25f);
    recorder.stop(1);
    EXPECT_FALSE(recorder.isPlaying(1));
    recorder.stop(7); // unknown ids are harmless
    EXPECT_EQ(recorder.voice(7), nullptr);

    // Three plays are listed although one was refused, and the stop of the unknown id 7 is listed
    // too: the record holds what was asked for, not what took effect.
    const std::vector<Kind> expected = {Kind::Play, Kind::Play, Kind::Play, Kind::Pause,
                                        Kind::SetVolume, Kind::Resume, Kind::Stop, Kind::Stop};
    // Fatal on a mismatch, because the loop below indexes calls() by the expected size.
    ASSERT_EQ(recorder.calls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.calls()[i].kind, expected[i]) << "call " << i;
    }
    EXPECT_EQ(recorder.calls()[0].profile, &profile);
    EXPECT_TRUE(recorder.calls()[0].loop);
    // Unlike calls(), this list leaves out the refused empty path.
    EXPECT_EQ(recorder.playedPaths(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
}

TEST(RecordingAudioEngine, CacheCallsAndGlobalCalls)
{
    RecordingAudioEngine recorder;
    recorder.preload("a.mp3");
    recorder.preload("a.mp3");
    recorder.preload("b.mp3");
    EXPECT_EQ(recorder.preloaded(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
    const int id = recorder.play("a.mp3", true, 1.f, nullptr);
    // Unloading a file also ends the voices playing it, not just its cache entry.
    recorder.unload("a.mp3");
    EXPECT_FALSE(recorder.isPlaying(id));
    EXPECT_EQ(recorder.preloaded(), (std::vector<std::string>{"b.mp3"}));
    const int other = recorder.play("b.mp3", true, 1.f, nullptr);
    recorder.pauseAll();
    EXPECT_FALSE(recorder.isPlaying(other));
    recorder.resumeAll();
    EXPECT_TRUE(recorder.isPlaying(other));
    recorder.uncacheAll();
    EXPECT_TRUE(recorder.preloaded().empty());
    EXPECT_FALSE(recorder.isPlaying(other));
    // The repeated preload counts as a call here, though preloaded() listed the file once.
    EXPECT_EQ(recorder.countOf(Kind::Preload), 3u);
}

// The desktop engine is never opened by tests; closed, every call must be harmless.
TEST(SdlAudioEngine, UnopenedEngineIsSilentAndHarmless)
{
    int reads = 0;
    // Counts its calls and fails each one, so the final check can prove that neither play nor
    // preload reached for a file while the engine was closed.
    engine::SdlAudioEngine sdl([&reads](const std::string&, std::vector<unsigned char>&) {
        ++reads;
        return false;
    });
    EXPECT_FALSE(sdl.isOpen());
    EXPECT_EQ(sdl.play("sounds/a.mp3", false, 1.f, nullptr), AudioEngine::INVALID_AUDIO_ID);
    sdl.preload("sounds/a.mp3");
    sdl.setVolume(0, 0.5f);
    sdl.pause(0);
    sdl.resume(0);
    sdl.pauseAll();
    sdl.resumeAll();
    sdl.stop(0);
    sdl.stopAll();
    sdl.unload("sounds/a.mp3");
    sdl.uncacheAll();
    sdl.close();
    EXPECT_EQ(reads, 0);
}

TEST(SdlAudioEngine, ReadsSoundFilesOnlyInsideTheResourceRoot)
{
    testsupport::TempFileRoots roots;
    roots.writeResource("sounds/click.wav", "RIFF....");
    const engine::SdlAudioEngine::FileReader reader = engine::resourceFileReader();
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(reader("sounds/click.wav", bytes));
    // The content written above is eight characters long, and no terminator may be added to it.
    EXPECT_EQ(bytes.size(), 8u);
    // The path climbs out of the root before naming the file, so it must be refused.
    EXPECT_FALSE(reader("../sounds/click.wav", bytes));
    EXPECT_FALSE(reader("sounds/none.wav", bytes));
}
