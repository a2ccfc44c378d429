#pragma once

#include "engine/audio/AudioEngine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Plays through SDL2_mixer: every file is decoded once into a cached sample and played on
// one of a fixed set of mixing channels. Started by the desktop program only.
//
// Until `open` succeeds (no audio device, no driver) every call is harmless: plays return
// INVALID_AUDIO_ID and the rest does nothing.
class SdlAudioEngine final : public AudioEngine {
public:
    // Reads a whole resource file; false when it cannot be read. The desktop program passes
    // the file utilities' reader, so names resolve against the resource root.
    using FileReader = std::function<bool(const std::string& path, std::vector<unsigned char>& bytes)>;

    explicit SdlAudioEngine(FileReader reader);
    ~SdlAudioEngine() override;

    // Opens the default output device; false (and the engine stays silent) on failure.
    bool open(int channelCount = 32);
    void close();
    bool isOpen() const { return _open; }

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

private:
    Mix_Chunk* loadChunk(const std::string& path);
    // The mixing channel still playing `audioId`, or -1.
    int channelOf(int audioId) const;
    // Runs `action` with the channel still playing `audioId`, if any.
    void forChannelOf(int audioId, const std::function<void(int)>& action) const;
    int playingCount(const Mix_Chunk* chunk) const;

    FileReader _reader;
    bool _open = false;
    bool _ownsSdlAudio = false;
    std::map<std::string, Mix_Chunk*> _chunks;
    // Per mixing channel: the id last started on it.
    std::vector<int> _channelIds;
    int _nextId = 0;
};

} // namespace engine
