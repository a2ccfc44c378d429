#pragma once

#include "engine/base/Bytes.h"

#include <string>

namespace cc {

// Installs the game's file delegate and rebuilds split files.
//
// A split-file description (file path + ".meta") holds: J-int16 mask word m; int8 n;
// masked string path of the first part; masked string path of the second part. The file
// is the first part, its first n bytes (at most its length) combined by exclusive-or with
// the low byte of m, followed by the second part.
//
// The part paths come from data, so each must be a plain relative name of the resource
// folders (no absolute path, no ".." component; the engine's name rule): a description
// naming any other part rebuilds nothing. A part that does not exist makes the whole
// rebuild fail (empty result) rather than hand out a silently shortened file; an
// existing empty part is joined as it is.
//
// Everything runs on the main thread; the process-wide state is the "active" flag.
class FileEncryptManager {
public:
    FileEncryptManager() = delete;

    // Once per process (later calls return at once): creates the delegate, initialises
    // it and, when that succeeds, makes it the engine's file utilities.
    static void active();
    static bool isActive();
    // Forgets that active() has run, so the next call installs a delegate again (tests;
    // the engine's file utilities are left as they are).
    static void reset();

    // The rebuilt file of the description at `metaPath`; empty when it cannot be rebuilt.
    static engine::Bytes getUnencryptData(const std::string& metaPath);
    static std::string getUnencryptString(const std::string& metaPath);
};

} // namespace cc
