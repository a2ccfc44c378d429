/*
 * Plays sound effects and one music track through the audio engine, with separate on/off switches
 * and volumes. Effects are started by table index or by path and can be capped per path and frame;
 * a scheduled update clears the counters. Music is remembered by path and handle, so asking for
 * the current track again does not restart it. Whatever stops the music must also forget that
 * pair.
 */
#include "qenCore/sound/SoundManager.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "qenCore/data/DataFileReader.h"
#include "qenCore/data/InputStream.h"

namespace cc {

namespace {
constexpr int kNoAudio = engine::AudioEngine::INVALID_AUDIO_ID;
} // namespace

SoundManager::SoundManager()
{
    scheduleFrameReset();
}

SoundManager::~SoundManager()
{
    // The scheduled callback captures `this`, so it must not outlive the object.
    engine::Director::getInstance().getScheduler()->unscheduleUpdate(this);
}

void SoundManager::scheduleFrameReset()
{
    engine::Scheduler* scheduler = engine::Director::getInstance().getScheduler();
    // The check lets this be called repeatedly without scheduling a second update.
    if (!scheduler->isUpdateScheduled(this)) {
        scheduler->scheduleUpdate(this, engine::Scheduler::DEFAULT_PRIORITY, false, [this](float dt) { update(dt); });
    }
}

bool SoundManager::initWithFile(const std::string& path)
{
    InputStream stream(path);
    if (stream.invalid()) {
        logLoadFileFailed(path);
        // A failed load drops the old table too, so old ids do not play sounds from the previous
        // file.
        _soundTable.clear();
        return false;
    }
    initWithStream(stream);
    return true;
}

void SoundManager::initWithStream(InputStream& stream)
{
    _soundTable.clear();
    const int count = stream.ReadJInt16();
    for (int i = 0; i < count; ++i) {
        std::string name = stream.ReadStringUTF8();
        // Names read before the failure are kept; the failed one is not added.
        if (stream.failed()) {
            break;
        }
        // The position in this table is the sound id that playSound() takes.
        _soundTable.push_back("sounds/" + name);
    }
}

void SoundManager::playSound(int soundId, bool loop)
{
    if (soundId < 0 || static_cast<std::size_t>(soundId) >= _soundTable.size() || !_soundOn) {
        return;
    }
    playSound(_soundTable[static_cast<std::size_t>(soundId)], loop, 1.f, nullptr);
}

int SoundManager::playSound(const std::string& path, bool loop, float volumeFactor, const engine::AudioProfile* profile)
{
    if (!_soundOn || path.empty()) {
        return kNoAudio;
    }
    // The limit is checked last, so calls refused for other reasons do not use up a start.
    if (_limitEnabled && !isConformToAudioCountPerFrame(path)) {
        return kNoAudio;
    }
    return audio().play(path, loop, _soundVolume * volumeFactor, profile);
}

bool SoundManager::isConformToAudioCountPerFrame(const std::string& path)
{
    // A director reset (between tests) drops every schedule; take the per-frame step back.
    scheduleFrameReset();
    auto found = _startsThisFrame.find(path);
    if (found == _startsThisFrame.end()) {
        // The first start of a path in a frame is counted without comparing it to the limit. With
        // a limit of 2, the second start raises the count to 2 and the third is refused.
        _startsThisFrame.emplace(path, 1);
        return true;
    }
    if (found->second < _perFrameLimit) {
        ++found->second;
        return true;
    }
    return false;
}

void SoundManager::update(float)
{
    // Runs as the scheduled update, giving each path a fresh allowance.
    _startsThisFrame.clear();
}

void SoundManager::setSoundStop(int audioId)
{
    audio().stop(audioId);
}

void SoundManager::forgetMusic()
{
    // Without this a later playMusic of the same path would take the stopped track for the
    // one still playing and stay silent.
    _currentMusicPath.clear();
    _musicHandle = kNoAudio;
}

void SoundManager::setAllSoundStop()
{
    audio().stopAll();
    // stopAll() ends the music as well, so its handle and path are no longer valid.
    forgetMusic();
}

void SoundManager::preloadSound(const std::string& path)
{
    if (!path.empty()) {
        audio().preload(path);
    }
}

void SoundManager::preloadMusic(const std::string& path)
{
    if (!path.empty()) {
        audio().preload(path);
    }
}

void SoundManager::unloadEffect(const std::string& path)
{
    audio().unload(path);
}

void SoundManager::preloadAllEditorSound()
{
    for (const std::string& path : _soundTable) {
        preloadSound(path);
    }
}

void SoundManager::unloadAllEffectFromEditor()
{
    // Playback is stopped first, so no sound is still playing when its data is unloaded. This
    // stops the music too.
    setAllSoundStop();
    for (const std::string& path : _soundTable) {
        unloadEffect(path);
    }
}

void SoundManager::playMusic(const std::string& path, bool loop, float volumeFactor, const engine::AudioProfile* profile,
                             bool force)
{
    if (path.empty()) {
        return;
    }
    // A repeated request for the current path is ignored even if loop, volume or profile differ;
    // `force` restarts the track with the new values.
    if (!force && path == _currentMusicPath) {
        return;
    }
    _currentMusicPath = path;
    _musicLoop = loop;
    _musicVolumeFactor = volumeFactor;
    _musicProfile = profile;
    // The previous track is stopped before its handle is overwritten, as nothing else here keeps
    // that handle.
    if (_musicHandle != kNoAudio) {
        audio().stop(_musicHandle);
    }
    // With music off the track still starts, at volume 0, so there is a handle that
    // setMusicCanPlay(true) can make audible.
    _musicHandle = audio().play(path, loop, _musicOn ? _musicVolume * volumeFactor : 0.f, profile);
}

void SoundManager::setMusicStop()
{
    if (_musicHandle != kNoAudio) {
        audio().stop(_musicHandle);
    }
    forgetMusic();
}

void SoundManager::setMusicPause()
{
    // While music is off, setMusicCanPlay() controls the track, so pause and resume leave it
    // alone.
    if (!_musicOn || _musicHandle == kNoAudio) {
        return;
    }
    audio().setVolume(_musicHandle, 0.f);
    audio().pause(_musicHandle);
}

void SoundManager::setMusicResume()
{
    if (!_musicOn || _musicHandle == kNoAudio) {
        return;
    }
    audio().setVolume(_musicHandle, _musicVolume);
    audio().resume(_musicHandle);
}

void SoundManager::setMusicCanPlay(bool on)
{
    // Repeating the current setting does nothing, so a track paused through setMusicPause() is not
    // resumed by switching on again.
    if (on == _musicOn) {
        return;
    }
    _musicOn = on;
    if (_musicHandle == kNoAudio) {
        return;
    }
    if (on) {
        audio().setVolume(_musicHandle, _musicVolume);
        audio().resume(_musicHandle);
    } else {
        audio().setVolume(_musicHandle, 0.f);
        audio().pause(_musicHandle);
    }
}

void SoundManager::setSoundCanPlay(bool on)
{
    // Blocks or allows later starts; effects already playing go on.
    _soundOn = on;
}

void SoundManager::setSoundVolume(float volume)
{
    // A volume given while sounds are off is ignored, not kept for later. An accepted one applies
    // to later starts, not to effects already playing.
    if (_soundOn) {
        _soundVolume = volume;
    }
}

void SoundManager::setMusicVolume(float volume)
{
    // As with effects, a volume given while music is off is dropped. This also keeps a silenced
    // track at volume 0.
    if (!_musicOn) {
        return;
    }
    _musicVolume = volume;
    if (_musicHandle != kNoAudio) {
        audio().setVolume(_musicHandle, volume);
    }
}

void SoundManager::pauseAll()
{
    // Acts on the audio engine alone: the switches, the music path and the handle stay as they are
    // for resumeAll().
    audio().pauseAll();
}

void SoundManager::resumeAll()
{
    audio().resumeAll();
}

} // namespace cc
