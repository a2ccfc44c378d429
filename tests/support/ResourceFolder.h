#pragma once

#include "tests/support/TempDir.h"

#include <string>

namespace engine {
class FileUtils;
}

namespace testsupport {

// A fresh process-wide FileUtils for one test: the resource root and the writable folder
// are two new temporary folders. With a delegate (for example the game's own file
// delegate), that object becomes the instance (it is owned by FileUtils afterwards).
// The instance is destroyed again when the object goes away.
class ResourceFolder {
public:
    explicit ResourceFolder(engine::FileUtils* delegate = nullptr);
    ~ResourceFolder();
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    // Writes a resource file (sub-folders are created); returns its full path.
    std::string write(const std::string& name, const std::string& bytes) const { return _resources.writeFile(name, bytes); }
    const std::string& resourcePath() const { return _resources.path(); }
    const std::string& writablePath() const { return _writable.path(); }

private:
    TempDir _resources;
    TempDir _writable;
};

} // namespace testsupport
