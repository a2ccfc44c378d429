#pragma once

#include <string>

namespace testsupport {

// A fresh, empty folder under the system's temporary folder, removed with its contents
// when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's path, ending in '/'.
    const std::string& path() const { return _path; }
    // Writes `bytes` to a file below the folder (creating sub-folders); returns its full path.
    std::string writeFile(const std::string& relativeName, const std::string& bytes) const;

private:
    std::string _path;
};

} // namespace testsupport
