/*
 * Stores the design size together with its half and builds data paths from a fixed folder, the
 * given name and, for data files, an extension.
 */
#include "qenCore/base/GlobleConfig.h"

#include "qenCore/data/FileEncryptManager.h"

#include <cstdio>

namespace cc {

namespace {

// The data paths are built in a 512-byte buffer; the format is ours, the name is data.
std::string formatPath(const char* format, const std::string& name)
{
    char buffer[512];
    // snprintf ends the text with a zero within the given size, so a long name cannot write past
    // the buffer.
    std::snprintf(buffer, sizeof buffer, format, name.c_str());
    return buffer;
}

} // namespace

void GlobleConfig::setDesignResolutionSize(const engine::Size& size)
{
    FileEncryptManager::active();
    _designSize = size;
    _halfDesignSize = size * 0.5f;
}

// The name must bring its own extension here: "hero.png" gives "vfs/hero.png", while the data path
// of "hero" is "ANIMATION/hero.actor".
std::string GlobleConfig::getAnimationImagePath(const std::string& name) const { return formatPath("vfs/%s", name); }
std::string GlobleConfig::getAnimationDataPath(const std::string& name) const { return formatPath("ANIMATION/%s.actor", name); }
std::string GlobleConfig::getSpineAnimationDataPath(const std::string& name) const { return formatPath("ANIMATION/%s.sp", name); }
std::string GlobleConfig::getSceneDataPath(const std::string& name) const { return formatPath("Scene/%s.sc", name); }
std::string GlobleConfig::getSpineJsonDataPath(const std::string& name) const { return formatPath("EFFECT/%s.json", name); }
std::string GlobleConfig::getSpineAtlasDataPath(const std::string& name) const { return formatPath("EFFECT/%s.atlas", name); }

} // namespace cc
