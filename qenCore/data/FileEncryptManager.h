#pragma once

#include "engine/base/Bytes.h"
#include "qenCore/base/SingletonT.h"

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
class FileEncryptManager : public SingletonT<FileEncryptManager> {
public:
    // Once per process (later calls return at once): creates the delegate, initialises
    // it and, when that succeeds, makes it the engine's file utilities.
    void active();
    bool isActive() const { return _active; }

    // The rebuilt file of the description at `metaPath`; empty when it cannot be rebuilt.
    engine::Bytes getUnencryptData(const std::string& metaPath) const;
    std::string getUnencryptString(const std::string& metaPath) const;

private:
    friend class SingletonT<FileEncryptManager>;
    FileEncryptManager() = default;

    bool _active = false;
};

} // namespace cc
