/*
 * Simulates an audio engine by logging calls and tracking a state for each played sound. Each
 * override first appends to the log or, for a play, picks the id first so that the log can hold
 * it. The voice list and the preload list are updated separately from the log, so clearing the log
 * leaves ids and playback state intact.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <algorithm>

namespace engine {

// The profile is stored as a bare pointer, so it must still be alive when a test reads through it.
void RecordingAudioEngine::record(CallKind kind, int audioId, const std::string& path, bool loop, float volume,
                                  const AudioProfile* profile)
{
    _calls.push_back(Call{kind, audioId, path, loop, volume, profile});
}

// The sign is checked before the cast, because -1 would turn into a huge index. The pointer is
// good only until the next successful play, which may reallocate the list.
RecordingAudioEngine::Voice* RecordingAudioEngine::findVoice(int audioId)
{
    if (audioId < 0 || static_cast<std::size_t>(audioId) >= _voices.size()) {
        return nullptr;
    }
    return &_voices[static_cast<std::size_t>(audioId)];
}

const RecordingAudioEngine::Voice* RecordingAudioEngine::voice(int audioId) const
{
    // The cast lets both lookups share one bounds check; findVoice itself changes nothing.
    return const_cast<RecordingAudioEngine*>(this)->findVoice(audioId);
}

int RecordingAudioEngine::play(const std::string& path, bool loop, float volume, const AudioProfile* profile)
{
    int audioId = INVALID_AUDIO_ID;
    if (!path.empty()) {
        // The id is the index of the new voice. Voices are marked stopped but not removed, so ids
        // stay unique and old ones can still be inspected.
        audioId = static_cast<int>(_voices.size());
        _voices.push_back(Voice{path, loop, volume, false, false});
    }
    record(CallKind::Play, audioId, path, loop, volume, profile);
    return audioId;
}

void RecordingAudioEngine::stop(int audioId)
{
    // Logged before the lookup, so calls with unknown ids show up in the log as well.
    record(CallKind::Stop, audioId);
    if (Voice* v = findVoice(audioId)) {
        v->stopped = true;
    }
}

void RecordingAudioEngine::stopAll()
{
    record(CallKind::StopAll, INVALID_AUDIO_ID);
    for (Voice& v : _voices) {
        v.stopped = true;
    }
}

void RecordingAudioEngine::pause(int audioId)
{
    record(CallKind::Pause, audioId);
    if (Voice* v = findVoice(audioId)) {
        v->paused = true;
    }
}

void RecordingAudioEngine::resume(int audioId)
{
    record(CallKind::Resume, audioId);
    if (Voice* v = findVoice(audioId)) {
        // Clears only the pause; a stopped voice stays stopped.
        v->paused = false;
    }
}

void RecordingAudioEngine::pauseAll()
{
    record(CallKind::PauseAll, INVALID_AUDIO_ID);
    // Stopped voices are flagged too, which is harmless because isPlaying needs both flags clear.
    for (Voice& v : _voices) {
        v.paused = true;
    }
}

void RecordingAudioEngine::resumeAll()
{
    record(CallKind::ResumeAll, INVALID_AUDIO_ID);
    for (Voice& v : _voices) {
        v.paused = false;
    }
}

void RecordingAudioEngine::setVolume(int audioId, float volume)
{
    record(CallKind::SetVolume, audioId, {}, false, volume);
    if (Voice* v = findVoice(audioId)) {
        v->volume = volume;
    }
}

void RecordingAudioEngine::preload(const std::string& path)
{
    record(CallKind::Preload, INVALID_AUDIO_ID, path);
    // Preloading a path twice logs two calls but lists the path once.
    if (std::find(_preloaded.begin(), _preloaded.end(), path) == _preloaded.end()) {
        _preloaded.push_back(path);
    }
}

void RecordingAudioEngine::unload(const std::string& path)
{
    record(CallKind::Unload, INVALID_AUDIO_ID, path);
    _preloaded.erase(std::remove(_preloaded.begin(), _preloaded.end(), path), _preloaded.end());
    // Stops each voice started from this path, looping or not; a later play of the path gets a new
    // id.
    for (Voice& v : _voices) {
        if (v.path == path) {
            v.stopped = true;
        }
    }
}

void RecordingAudioEngine::uncacheAll()
{
    record(CallKind::UncacheAll, INVALID_AUDIO_ID);
    _preloaded.clear();
    for (Voice& v : _voices) {
        v.stopped = true;
    }
}

// Returns copies, so the result survives clearCalls.
std::vector<RecordingAudioEngine::Call> RecordingAudioEngine::callsOf(CallKind kind) const
{
    std::vector<Call> result;
    for (const Call& c : _calls) {
        if (c.kind == kind) {
            result.push_back(c);
        }
    }
    return result;
}

std::size_t RecordingAudioEngine::countOf(CallKind kind) const
{
    return static_cast<std::size_t>(
        std::count_if(_calls.begin(), _calls.end(), [kind](const Call& c) { return c.kind == kind; }));
}

std::vector<std::string> RecordingAudioEngine::playedPaths() const
{
    std::vector<std::string> result;
    for (const Call& c : _calls) {
        // Failed plays are in the log with INVALID_AUDIO_ID and are left out here.
        if (c.kind == CallKind::Play && c.audioId != INVALID_AUDIO_ID) {
            result.push_back(c.path);
        }
    }
    return result;
}

// Nothing ends by itself here: a voice that does not loop also counts as playing until it is
// stopped or paused. Unknown ids give false.
bool RecordingAudioEngine::isPlaying(int audioId) const
{
    const Voice* v = voice(audioId);
    return v && !v->stopped && !v->paused;
}

} // namespace engine
