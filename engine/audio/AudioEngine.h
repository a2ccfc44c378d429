#pragma once

#include "engine/audio/AudioProfile.h"

#include <string>

namespace engine {

// The audio output the game plays through: sound effects and music alike are started with
// `play` and addressed afterwards by the id it returns.
//
// Volumes are factors from 0 (silent) to 1 (full). Ids are never reused within one engine;
// calls with an id that is unknown or already finished do nothing.
//
// The engine holds one current implementation (`AudioEngine::getCurrent`), silent until
// something else is installed: tests install a `RecordingAudioEngine`, the desktop program
// an `SdlAudioEngine`.
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    virtual ~AudioEngine() = default;

    // Starts the file (a resource name) and returns its id, or INVALID_AUDIO_ID when it cannot
    // be played. `loop` repeats it until stopped. `profile` may be null.
    virtual int play(const std::string& path, bool loop, float volume, const AudioProfile* profile) = 0;
    virtual void stop(int audioId) = 0;
    virtual void stopAll() = 0;
    virtual void pause(int audioId) = 0;
    virtual void resume(int audioId) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void setVolume(int audioId, float volume) = 0;
    // Loads the file into the cache so a later `play` starts without delay.
    virtual void preload(const std::string& path) = 0;
    // Drops the file from the cache, stopping what plays from it.
    virtual void unload(const std::string& path) = 0;
    // Drops every cached file, stopping everything.
    virtual void uncacheAll() = 0;

    // The implementation the game plays through; never null.
    static AudioEngine& getCurrent();
    // Installs `engine` (not owned; it must outlive its use). Null restores the silent one.
    static void setCurrent(AudioEngine* engine);
};

// An audio engine that plays nothing: every play fails with INVALID_AUDIO_ID.
class SilentAudioEngine final : public AudioEngine {
public:
    int play(const std::string&, bool, float, const AudioProfile*) override { return INVALID_AUDIO_ID; }
    void stop(int) override {}
    void stopAll() override {}
    void pause(int) override {}
    void resume(int) override {}
    void pauseAll() override {}
    void resumeAll() override {}
    void setVolume(int, float) override {}
    void preload(const std::string&) override {}
    void unload(const std::string&) override {}
    void uncacheAll() override {}
};

} // namespace engine
