/*
 * Plays sound files through SDL_mixer and hands out integer ids in place of mixer channels. A play
 * request turns its path into a cached chunk, starts it on a free channel and stores a fresh id in
 * _channelIds at that channel's index; later calls by id search that table to find the channel
 * again. Opening must succeed before anything loads or plays, and closing frees the chunks while
 * the mixer is still open.
 */
#include "engine/audio/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

namespace {

int mixerVolume(float volume)
{
    // Adding 0.5 before the cast rounds to the nearest step: with MIX_MAX_VOLUME at 128, a volume
    // of 0.7 gives 89.6 and becomes 90, where plain truncation would give 89.
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * static_cast<float>(MIX_MAX_VOLUME) + 0.5f);
}

} // namespace

SdlAudioEngine::SdlAudioEngine(FileReader reader) : _reader(std::move(reader)) {}

SdlAudioEngine::~SdlAudioEngine()
{
    close();
}

bool SdlAudioEngine::open(int channelCount)
{
    if (_open) {
        return true;
    }
    if ((SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        // Set only when this object started the subsystem, so that close leaves audio running if
        // other code had started it.
        _ownsSdlAudio = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (_ownsSdlAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            _ownsSdlAudio = false;
        }
        return false;
    }
    const int channels = Mix_AllocateChannels(std::max(channelCount, 1));
    // The table index is the mixer channel number, so its size follows the count the mixer
    // granted, not the count requested.
    _channelIds.assign(static_cast<std::size_t>(std::max(channels, 0)), INVALID_AUDIO_ID);
    _open = true;
    return true;
}

void SdlAudioEngine::close()
{
    if (!_open) {
        return;
    }
    // Must run while _open is still true, since uncacheAll returns early otherwise, and before the
    // mixer closes.
    uncacheAll();
    _channelIds.clear();
    Mix_CloseAudio();
    if (_ownsSdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _ownsSdlAudio = false;
    }
    _open = false;
}

Mix_Chunk* SdlAudioEngine::loadChunk(const std::string& path)
{
    if (!_open || path.empty()) {
        return nullptr;
    }
    auto found = _chunks.find(path);
    if (found != _chunks.end()) {
        return found->second;
    }
    std::vector<unsigned char> bytes;
    if (!_reader || !_reader(path, bytes) || bytes.empty()) {
        return nullptr;
    }
    // The stream only borrows the bytes. That is enough because the loader decodes into its own
    // memory before this vector goes away; its argument 1 makes it close the stream, on failure
    // too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (chunk) {
        _chunks.emplace(path, chunk);
    }
    return chunk;
}

int SdlAudioEngine::channelOf(int audioId) const
{
    if (!_open || audioId < 0) {
        return -1;
    }
    for (std::size_t channel = 0; channel < _channelIds.size(); ++channel) {
        if (_channelIds[channel] == audioId) {
            // An id stays in the table after its sound ends, so the mixer decides whether it is
            // still live. A paused channel counts as playing, which is what lets resume find it.
            return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
        }
    }
    return -1;
}

void SdlAudioEngine::forChannelOf(int audioId, const std::function<void(int)>& action) const
{
    const int channel = channelOf(audioId);
    if (channel >= 0) {
        action(channel);
    }
}

int SdlAudioEngine::playingCount(const Mix_Chunk* chunk) const
{
    int count = 0;
    for (std::size_t channel = 0; channel < _channelIds.size(); ++channel) {
        const int c = static_cast<int>(channel);
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) {
            ++count;
        }
    }
    return count;
}

int SdlAudioEngine::play(const std::string& path, bool loop, float volume, const AudioProfile* profile)
{
    Mix_Chunk* chunk = loadChunk(path);
    if (!chunk) {
        return INVALID_AUDIO_ID;
    }
    // A maxInstances of 0 means no limit. Paused instances count towards it.
    if (profile && profile->maxInstances > 0 && playingCount(chunk) >= static_cast<int>(profile->maxInstances)) {
        return INVALID_AUDIO_ID;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= _channelIds.size()) {
        return INVALID_AUDIO_ID;
    }
    // A channel keeps its volume from one sound to the next, so it has to be set on each play.
    Mix_Volume(channel, mixerVolume(volume));
    const int audioId = _nextId++;
    _channelIds[static_cast<std::size_t>(channel)] = audioId;
    return audioId;
}

void SdlAudioEngine::stop(int audioId)
{
    forChannelOf(audioId, [](int channel) { Mix_HaltChannel(channel); });
}

void SdlAudioEngine::stopAll()
{
    if (_open) {
        Mix_HaltChannel(-1);
    }
}

void SdlAudioEngine::pause(int audioId)
{
    forChannelOf(audioId, [](int channel) { Mix_Pause(channel); });
}

void SdlAudioEngine::resume(int audioId)
{
    forChannelOf(audioId, [](int channel) { Mix_Resume(channel); });
}

void SdlAudioEngine::pauseAll()
{
    if (_open) {
        Mix_Pause(-1);
    }
}

void SdlAudioEngine::resumeAll()
{
    if (_open) {
        Mix_Resume(-1);
    }
}

void SdlAudioEngine::setVolume(int audioId, float volume)
{
    forChannelOf(audioId, [volume](int channel) { Mix_Volume(channel, mixerVolume(volume)); });
}

void SdlAudioEngine::preload(const std::string& path)
{
    loadChunk(path);
}

void SdlAudioEngine::unload(const std::string& path)
{
    auto found = _chunks.find(path);
    if (found == _chunks.end()) {
        return;
    }
    // Freeing a chunk halts the channels playing it.
    Mix_FreeChunk(found->second);
    // A leftover entry would make loadChunk return the freed chunk on the next play.
    _chunks.erase(found);
}

void SdlAudioEngine::uncacheAll()
{
    if (!_open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& entry : _chunks) {
        Mix_FreeChunk(entry.second);
    }
    _chunks.clear();
}

} // namespace engine
