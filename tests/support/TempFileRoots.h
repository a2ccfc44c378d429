#pragma once

#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

#include <string>

namespace testsupport {

// A fresh process-wide FileUtils whose resource root and writable folder are two new temporary
// folders; destroyed again (with any installed delegate) when this goes away.
class TempFileRoots {
public:
    TempFileRoots();
    ~TempFileRoots();
    TempFileRoots(const TempFileRoots&) = delete;
    TempFileRoots& operator=(const TempFileRoots&) = delete;

    engine::FileUtils& files() const { return *engine::FileUtils::getInstance(); }
    // Writes a resource file below the resource root; returns its full path.
    std::string writeResource(const std::string& relativeName, const std::string& bytes) const
    {
        return _resources.writeFile(relativeName, bytes);
    }
    const std::string& resourceRoot() const { return _resources.path(); }
    const std::string& writablePath() const { return _writable.path(); }

private:
    TempDir _resources;
    TempDir _writable;
};

} // namespace testsupport
