#pragma once

#include "engine/base/Bytes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The game's access to files: read-only resources found through an ordered list of folders, and
// one writable folder for everything the game saves.
//
// There is one process-wide instance. The game replaces it at launch with its own subclass
// (`setDelegate`), which overrides the reading functions to transform files before any reader
// sees them; everything else goes through the same instance.
//
// Names. Every function takes a "name", which is either
// - a relative name, looked up in the resource folders (reading) or in the writable folder
//   (writing, removing, creating folders); or
// - a full path this class handed out (`fullPathForFilename`, `getWritablePath() + name`), which
//   is accepted only when it lies inside the resource root, a search folder or the writable folder.
// A name is refused (empty result, false, -1) when, with every '\' read as '/':
// - it is empty, or contains a byte below 0x20 (NUL included) or 0x7F;
// - one of its '/'-separated components is "..", or holds a ".." piece once percent-decoded,
//   once or repeatedly, with decoded '/' and '\' as separators ("%2e%2e", "%2E.", ".%2e",
//   "..%2f", "%2e%2e%5c", double encodings such as "%252e%252e");
// - it starts with '/' and, with "." and empty components dropped, does not lie inside one of
//   the folders above.
// "." and empty components ("a/./b", "a//b") are allowed and dropped. So a name that comes from
// data can never reach a file outside the resource folders or the writable folder.
//
// Configuration (folders) is set by start-up code and tests; reading is safe from any thread
// once the configuration no longer changes.
class FileUtils {
public:
    // The process-wide instance; the first call creates a `PlatformFileUtils`.
    static FileUtils* getInstance();
    // Makes `delegate` the process-wide instance and takes ownership of it; the previous instance
    // is destroyed. The delegate takes over the resource root, search folders and writable folder
    // of the instance it replaces. A null delegate is ignored.
    static void setDelegate(FileUtils* delegate);
    // Destroys the process-wide instance; the next `getInstance()` starts afresh (tests).
    static void destroyInstance();

    virtual ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Prepares the instance after construction; false when it cannot serve (then it must not be
    // installed). The base sets the default folders: the current folder as resource root and
    // "writable/" below it as the writable folder.
    virtual bool init();

    // --- Folders (trusted: set by code, not by data) ---

    // The folder relative search folders are resolved against. Made absolute and normalised.
    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return _resourceRoot; }
    // The folders a relative name is looked up in, in order; the first that holds the name wins.
    // An absolute entry is used as it is; a relative entry is a sub-folder of the resource root
    // and must itself be an allowed name (else it is skipped). With no search folders set, the
    // resource root alone is searched.
    void setSearchPaths(const std::vector<std::string>& folders);
    void addSearchPath(const std::string& folder, bool front = false);
    // The resolved folders, absolute and ending in '/'.
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    // The folder the game writes to; created if missing. Absolute, ending in '/'.
    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return _writablePath; }

    // --- Names ---

    // True when `name` passes the rule above as a relative name (no folder is consulted).
    static bool isAllowedRelativeName(const std::string& name);
    // The full path of a file or folder: for a relative name, the first search folder that holds
    // it, or "" when none does; for an accepted full path, the path itself (normalised) whether it
    // exists or not; "" for a refused name.
    virtual std::string fullPathForFilename(const std::string& name) const;
    // Where `name` is written: below the writable folder; "" for a refused name or a full path
    // outside the writable folder.
    std::string writablePathForFilename(const std::string& name) const;

    // --- Reading ---

    virtual bool isFileExist(const std::string& name) const;
    virtual bool isDirectoryExist(const std::string& name) const;
    // Size in bytes, or -1 when the file is missing or the name refused.
    virtual long long getFileSize(const std::string& name) const;
    // The whole file; empty when it is missing, unreadable or the name is refused.
    virtual Bytes getDataFromFile(const std::string& name) const;
    // The whole file as text (bytes unchanged); empty on failure. Reads through this class's
    // own `getDataFromFile`, not a subclass's, so a delegate overrides both.
    virtual std::string getStringFromFile(const std::string& name) const;
    // The entries of a folder as full paths, folders ending in '/', sorted byte-wise; empty when
    // the folder is missing or the name refused.
    std::vector<std::string> listFiles(const std::string& folderName) const;

    // --- Writing (writable folder only) ---

    // Replaces the file atomically: the bytes go to a temporary file in the same folder, which is
    // flushed to disk and then renamed over the target, so a reader (or a crash) sees either the
    // old or the new contents. The file's folder must exist. False on failure.
    bool writeDataToFile(const Bytes& data, const std::string& name) const;
    bool writeStringToFile(const std::string& text, const std::string& name) const;
    // Removes a file (not a folder). False when it did not exist or the name is refused.
    bool removeFile(const std::string& name) const;
    // Creates a folder and any missing parents. True when the folder exists afterwards.
    bool createDirectory(const std::string& name) const;
    // Removes a folder and everything in it. False when it did not exist or the name is refused;
    // the writable folder itself cannot be removed.
    bool removeDirectory(const std::string& name) const;

protected:
    FileUtils() = default;

    // The platform's primitives, given full paths that already passed the name rule.
    virtual bool readFileAt(const std::string& fullPath, Bytes& out) const = 0;
    virtual bool fileExistsAt(const std::string& fullPath) const = 0;
    virtual bool directoryExistsAt(const std::string& fullPath) const = 0;
    virtual long long fileSizeAt(const std::string& fullPath) const = 0;

private:
    // The full path `name` stands for inside the folders a reader may use: for a relative name,
    // the first folder where `exists` holds; "" when refused or not found.
    std::string resolveForReading(const std::string& name, bool wantDirectory) const;
    // An accepted full path inside one of `folders`, normalised; "" otherwise.
    std::string acceptFullPath(const std::string& name, bool includeResourceFolders) const;

    std::string _resourceRoot;
    std::vector<std::string> _searchPaths; // resolved
    std::vector<std::string> _searchEntries; // as given, so the root can change afterwards
    std::string _writablePath;
};

// Files on the machine's own file system: the desktop's stand-in for the Android asset reader.
// The game derives its file delegate from this class, overrides `getDataFromFile` and
// `getStringFromFile`, and calls this class's versions for plain files.
class PlatformFileUtils : public FileUtils {
public:
    PlatformFileUtils() = default;

protected:
    bool readFileAt(const std::string& fullPath, Bytes& out) const override;
    bool fileExistsAt(const std::string& fullPath) const override;
    bool directoryExistsAt(const std::string& fullPath) const override;
    long long fileSizeAt(const std::string& fullPath) const override;
};

} // namespace engine
