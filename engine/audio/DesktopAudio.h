#pragma once

#include "engine/audio/SdlAudioEngine.h"

namespace engine {

// Reads sound files through the file utilities (the game's delegate once installed), so
// names resolve against the resource root and never leave it.
SdlAudioEngine::FileReader resourceFileReader();

// For the desktop program: opens the default audio output and makes it the current audio
// engine. Without a usable device the game stays silent; returns whether sound is on.
bool startDesktopAudio();
// Puts the silent engine back and closes the device.
void stopDesktopAudio();

} // namespace engine
