#pragma once

#include "engine/base/Bytes.h"

#include <string>

namespace cc {

// The whole file through the engine's file utilities (after start-up the game's
// deciphering delegate); empty when it cannot be read.
engine::Bytes readDataFile(const std::string& path);

// The data loaders' one failure line: "LoadFile :<path> Failed!".
void logLoadFileFailed(const std::string& path);

} // namespace cc
