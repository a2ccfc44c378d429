#pragma once

#include "engine/audio/AudioEngine.h"
#include "qenCore/base/SingletonT.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {

class InputStream;

// Plays every sound effect and the background music through the engine's current audio
// engine. Owns the editor's sound table (sound id -> file), the sound and music switches and
// volumes, and a per-frame limit on how often one file may start.
//
// While music is switched off the current track keeps running, muted and paused, so that
// switching music on again resumes it at once instead of restarting it.
class SoundManager : public SingletonT<SoundManager> {
public:
    // The process-wide manager (`getInstance()`) is created on first use; tests build their own.
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Reads the sound table from "Scene/music.bin" (or another file of that format),
    // replacing the earlier table. An unreadable file logs "LoadFile :%s Failed!" and leaves
    // the table empty. Entry i becomes "sounds/" + the i-th stored name.
    bool initWithFile(const std::string& path);
    // The table from such a file's contents; a truncated file keeps the entries read whole.
    void initWithStream(InputStream& stream);
    const std::vector<std::string>& getSoundTable() const { return _soundTable; }

    // Plays table entry `soundId` at the sound volume; ignored for ids outside the table and
    // while sound is off.
    void playSound(int soundId, bool loop = false);
    // Plays a file at sound volume x `volumeFactor`. Returns the audio id, or -1 when sound is
    // off, the path is empty or the per-frame limit refuses it (a refused start is dropped).
    int playSound(const std::string& path, bool loop = false, float volumeFactor = 1.f,
                  const engine::AudioProfile* profile = nullptr);
    void setSoundStop(int audioId);
    // Stops every sound and the music.
    void setAllSoundStop();

    void preloadSound(const std::string& path);
    void preloadMusic(const std::string& path);
    void unloadEffect(const std::string& path);
    void preloadAllEditorSound();
    // Stops everything, then drops every table entry from the audio cache.
    void unloadAllEffectFromEditor();

    // Starts a track at music volume x `volumeFactor` (muted while music is off). The same
    // path as the current track does nothing unless `force` is set.
    void playMusic(const std::string& path, bool loop = true, float volumeFactor = 1.f,
                   const engine::AudioProfile* profile = nullptr, bool force = false);
    void setMusicStop();
    // Both act only while music is on.
    void setMusicPause();
    void setMusicResume();

    bool isMusicCanPlay() const { return _musicOn; }
    bool isSoundCanPlay() const { return _soundOn; }
    // Switching music on makes the current track audible and resumes it; off mutes and pauses it.
    void setMusicCanPlay(bool on);
    // Sounds already playing continue.
    void setSoundCanPlay(bool on);

    // Stored only while sound is on; applies to later sounds.
    void setSoundVolume(float volume);
    // Stored and applied to the current track only while music is on.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return _musicVolume; }
    float getSoundVolume() const { return _soundVolume; }

    void pauseAll();
    void resumeAll();

    // Starts of one path allowed per frame while the limit is enabled (default 5, off).
    void setAudioCountPerFrame(int count) { _perFrameLimit = count; }
    int getAudioCountPerFrame() const { return _perFrameLimit; }
    void setAudioCountLimitEnabled(bool enabled) { _limitEnabled = enabled; }
    bool isAudioCountLimitEnabled() const { return _limitEnabled; }
    // Counts one start of `path` in this frame; false when the path has reached the limit.
    bool isConformToAudioCountPerFrame(const std::string& path);

    // The per-frame step (scheduled when the manager is created): every path may start again.
    void update(float dt);

    int getMusicHandle() const { return _musicHandle; }
    const std::string& getCurrentMusicPath() const { return _currentMusicPath; }

private:
    static engine::AudioEngine& audio() { return engine::AudioEngine::getCurrent(); }
    // Schedules update() for every frame of the engine, unless it already is.
    void scheduleFrameReset();
    void forgetMusic();

    std::vector<std::string> _soundTable;
    bool _soundOn = true;
    bool _musicOn = true;
    float _musicVolume = 0.3f;
    float _soundVolume = 0.3f;
    int _musicHandle = engine::AudioEngine::INVALID_AUDIO_ID;
    std::map<std::string, int> _startsThisFrame;
    int _perFrameLimit = 5;
    bool _limitEnabled = false;
    std::string _currentMusicPath;
    bool _musicLoop = true;
    float _musicVolumeFactor = 1.f;
    const engine::AudioProfile* _musicProfile = nullptr;
};

} // namespace cc
