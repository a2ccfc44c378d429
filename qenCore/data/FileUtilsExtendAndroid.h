#pragma once

#include "engine/platform/FileUtils.h"

namespace cc {

// The game's file delegate: a file that has a ".meta" companion (a split-file
// description) is rebuilt from its parts before any reader sees it; every other file is
// read as the platform reads it.
class FileUtilsExtendAndroid : public engine::PlatformFileUtils {
public:
    FileUtilsExtendAndroid() = default;

    engine::Bytes getDataFromFile(const std::string& path) const override;
    std::string getStringFromFile(const std::string& path) const override;

    // The platform's reading, without looking for a companion: used for descriptions and
    // parts, so a description can never lead back into itself.
    engine::Bytes getPlainDataFromFile(const std::string& path) const;
};

} // namespace cc
