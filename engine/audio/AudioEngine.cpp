/*
 * Holds one process-wide engine pointer and falls back to a shared silent engine while that
 * pointer is null.
 */
#include "engine/audio/AudioEngine.h"

namespace engine {

namespace {

// Constructed on first use.
SilentAudioEngine& silentEngine()
{
    static SilentAudioEngine silent;
    return silent;
}

AudioEngine* currentEngine = nullptr;

} // namespace

AudioEngine& AudioEngine::getCurrent()
{
    return currentEngine ? *currentEngine : silentEngine();
}

void AudioEngine::setCurrent(AudioEngine* engine)
{
    currentEngine = engine;
}

} // namespace engine
