#pragma once

#include "engine/platform/UserDefault.h"
#include "tests/support/TempDir.h"

#include <string>

namespace testsupport {

// Points the process-wide settings store at a fresh file in a temporary folder while it exists;
// afterwards closes it and puts the default path back. Managers under test use the real store.
class TempSettings {
public:
    TempSettings();
    ~TempSettings();
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    engine::UserDefault& store() const { return *engine::UserDefault::getInstance(); }
    const std::string& filePath() const { return _filePath; }
    // Closes and reopens the store, as a restarted game would find it.
    void reopen() const;

private:
    TempDir _folder;
    std::string _filePath;
};

} // namespace testsupport
