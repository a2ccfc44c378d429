/*
 * Owns the single desktop audio engine and installs it as the current one only after its device
 * has opened.
 */
#include "engine/audio/DesktopAudio.h"

#include "engine/platform/FileUtils.h"

#include <memory>

namespace engine {

namespace {
std::unique_ptr<SdlAudioEngine> desktopAudio;
} // namespace

SdlAudioEngine::FileReader resourceFileReader()
{
    return [](const std::string& path, std::vector<unsigned char>& bytes) {
        bytes = FileUtils::getInstance()->getDataFromFile(path);
        // An empty result counts as a failed read, so a zero-length file is rejected too.
        return !bytes.empty();
    };
}

bool startDesktopAudio()
{
    if (desktopAudio && desktopAudio->isOpen()) {
        return true;
    }
    desktopAudio = std::make_unique<SdlAudioEngine>(resourceFileReader());
    if (!desktopAudio->open()) {
        desktopAudio.reset();
        return false;
    }
    AudioEngine::setCurrent(desktopAudio.get());
    return true;
}

void stopDesktopAudio()
{
    // The current engine is reset before the object is destroyed, so the global pointer never
    // dangles; an engine installed by someone else is left in place.
    if (&AudioEngine::getCurrent() == desktopAudio.get()) {
        AudioEngine::setCurrent(nullptr);
    }
    desktopAudio.reset();
}

} // namespace engine
