#pragma once

#include "engine/audio/AudioEngine.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// An audio engine for tests: plays nothing, records every call in order and keeps the state
// a real engine would have (which ids play, are paused, at what volume).
//
// Ids start at 0 and grow by one per successful play. A play of an empty path fails.
class RecordingAudioEngine final : public AudioEngine {
public:
    enum class CallKind { Play, Stop, StopAll, Pause, Resume, PauseAll, ResumeAll, SetVolume, Preload, Unload, UncacheAll };

    struct Call {
        CallKind kind = CallKind::Play;
        int audioId = INVALID_AUDIO_ID; // the id acted on, or the id a play returned
        std::string path;
        bool loop = false;
        float volume = 0.f;
        const AudioProfile* profile = nullptr;
    };

    // State of one played id.
    struct Voice {
        std::string path;
        bool loop = false;
        float volume = 0.f;
        bool stopped = false;
        bool paused = false;
    };

    int play(const std::string& path, bool loop, float volume, const AudioProfile* profile) override;
    void stop(int audioId) override;
    void stopAll() override;
    void pause(int audioId) override;
    void resume(int audioId) override;
    void pauseAll() override;
    void resumeAll() override;
    void setVolume(int audioId, float volume) override;
    void preload(const std::string& path) override;
    void unload(const std::string& path) override;
    void uncacheAll() override;

    const std::vector<Call>& calls() const { return _calls; }
    // The recorded calls of one kind, in order.
    std::vector<Call> callsOf(CallKind kind) const;
    std::size_t countOf(CallKind kind) const;
    // Paths started by successful plays, in order.
    std::vector<std::string> playedPaths() const;
    void clearCalls() { _calls.clear(); }

    // Null for an id never returned by `play`.
    const Voice* voice(int audioId) const;
    // Playing: started, not stopped and not paused.
    bool isPlaying(int audioId) const;
    const std::vector<std::string>& preloaded() const { return _preloaded; }

private:
    Voice* findVoice(int audioId);
    void record(CallKind kind, int audioId, const std::string& path = {}, bool loop = false, float volume = 0.f,
                const AudioProfile* profile = nullptr);

    std::vector<Call> _calls;
    std::vector<Voice> _voices; // index = id
    std::vector<std::string> _preloaded;
};

} // namespace engine
