#pragma once

#include "engine/base/Bytes.h"

#include <functional>
#include <string>

namespace cc {

class InputStream;

// The whole file through the engine's file utilities (after start-up the game's
// deciphering delegate); empty when it cannot be read.
engine::Bytes readDataFile(const std::string& path);

// The data loaders' one failure line: "LoadFile :<path> Failed!".
void logLoadFileFailed(const std::string& path);

// Opens the file as an InputStream and hands it to `parse`. A file that cannot be read
// logs "LoadFile :<path> Failed!" and gives false without calling `parse`.
bool loadDataFile(const std::string& path, const std::function<bool(InputStream&)>& parse);

} // namespace cc
