/*
 * Maps file names to full paths inside a fixed set of folders and does the reading and writing
 * there. A name is first split into components and refused if it is empty, holds control
 * characters or climbs to a parent folder. Reads then try the search folders in order, while
 * writes and removals accept only the writable folder. Folder strings are stored absolute and
 * ending in '/', and both the containment test and path joining depend on that. One shared
 * instance holds the folders and passes them on when a delegate replaces it.
 */
#include "engine/platform/FileUtils.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::unique_ptr<FileUtils>& instanceSlot()
{
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks a character that is no hex digit; percentDecoded() tests for it before using the
    // value.
    return -1;
}

// One pass of percent-decoding ("%2e" → "."); malformed escapes stay as they are.
std::string percentDecoded(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie within the text, so a trailing "%2" is copied as it stands. For
        // "%2e" the digits 2 and 14 give 46, the code of '.'.
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            // Together with the loop's own step this passes the whole escape. The decoded
            // character is not looked at again, so "%252e" becomes "%2e" and needs a second pass
            // to become ".".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// True when `text`, split at '/' and '\', has a ".." piece.
bool hasParentPiece(const std::string& text)
{
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find_first_of("/\\", start);
        // The whole piece has to equal "..", so names such as "a..b" or "..." are not caught.
        if (text.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

// True when a component means "parent folder", also once or repeatedly percent-decoded (where
// an encoded separator may hide a ".." piece: "..%2f").
bool isParentComponent(std::string component)
{
    // "%252e%252e" becomes "%2e%2e" after the first pass and ".." after the second, and is caught
    // in the third. A name that no longer changes when decoded is accepted.
    for (int pass = 0; pass < 8; ++pass) {
        if (hasParentPiece(component))
            return true;
        std::string decoded = percentDecoded(component);
        if (decoded == component)
            return false;
        component = std::move(decoded);
    }
    return true; // still decoding after many passes: not a name anyone means
}

// The components of a name ('\' counts as '/'), without "." and empty ones; false when the
// name must be refused.
bool splitName(const std::string& name, std::vector<std::string>& components)
{
    // An empty name is refused, but "." is accepted and yields no components. On false the list
    // may already hold some components, so callers must not use it.
    if (name.empty())
        return false;
    std::string current;
    auto flush = [&]() {
        if (current.empty() || current == ".")
            return true;
        if (isParentComponent(current))
            return false;
        // The component is stored as written: decoding serves only the parent check, and a file
        // named "a%20b" keeps that name.
        components.push_back(current);
        return true;
    };
    for (char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the test below
        // 0x20; the cast prevents that.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
        if (c == '/' || c == '\\') {
            if (!flush())
                return false;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last component has no separator after it, so it is checked and stored here.
    return flush();
}

bool isAbsoluteName(const std::string& name)
{
    return !name.empty() && (name.front() == '/' || name.front() == '\\');
}

std::string joinComponents(const std::vector<std::string>& components)
{
    std::string path;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            path += '/';
        path += components[i];
    }
    return path;
}

// A trusted folder made absolute and normalised, ending in '/'.
std::string normalisedFolder(const std::string& folder)
{
    std::error_code error;
    // An empty folder stands for the current working directory.
    std::filesystem::path path = folder.empty() ? std::filesystem::current_path(error) : std::filesystem::path(folder);
    path = std::filesystem::absolute(path, error).lexically_normal();
    std::string text = path.string();
    // The closing '/' lets callers append a relative name directly and makes isInside() compare
    // whole folder names.
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// `path` (normalised, absolute, no trailing '/') lies in `folder` (ending in '/') or is it.
bool isInside(const std::string& path, const std::string& folder)
{
    // An empty prefix would match any path, so an unset folder contains nothing.
    if (folder.empty())
        return false;
    // The added '/' stops partial matches: "/data/saves/" does not start with "/data/save/", while
    // "/data/save" itself does match.
    return startsWith(path + "/", folder);
}

bool ensureFolder(const std::string& fullPath)
{
    std::error_code error;
    std::filesystem::create_directories(fullPath, error);
    // The answer comes from a fresh check because create_directories also returns false when the
    // folder already exists.
    return std::filesystem::is_directory(fullPath, error);
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        // write() may take only part of the data, so the loop moves on by what was written and
        // repeats. An interrupted call has written nothing and is simply tried again.
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void syncFolder(const std::string& folder)
{
    // A rename is recorded in the folder, so the folder itself is synced to make the new entry
    // last through a power loss. This is best effort: failures do not reach the caller.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// --- Instance ---

FileUtils* FileUtils::getInstance()
{
    auto& slot = instanceSlot();
    if (!slot) {
        auto utils = std::make_unique<PlatformFileUtils>();
        // The folders are set before the object enters the slot, so callers get an instance that
        // is ready to use.
        utils->init();
        slot = std::move(utils);
    }
    return slot.get();
}

// Takes ownership of the delegate, which must be allocated with new. The previous instance is
// destroyed, so pointers from an earlier getInstance() become invalid.
void FileUtils::setDelegate(FileUtils* delegate)
{
    if (!delegate)
        return;
    auto& slot = instanceSlot();
    // Resetting a unique_ptr to the pointer it already holds would delete the object still in use.
    if (slot.get() == delegate)
        return;
    if (slot) {
        // The folders are copied before the reset below destroys their owner. init() is not called
        // on the delegate, so without this it would lose the current settings.
        delegate->_resourceRoot = slot->_resourceRoot;
        delegate->_searchEntries = slot->_searchEntries;
        delegate->_searchPaths = slot->_searchPaths;
        delegate->_writablePath = slot->_writablePath;
    }
    slot.reset(delegate);
}

void FileUtils::destroyInstance()
{
    // The next getInstance() builds a new platform instance with default folders.
    instanceSlot().reset();
}

FileUtils::~FileUtils() = default;

bool FileUtils::init()
{
    setResourceRoot(std::string());
    // Only the path is set here; the folder is created by the first write or by createDirectory().
    _writablePath = _resourceRoot + "writable/";
    return true;
}

// --- Folders ---

void FileUtils::setResourceRoot(const std::string& folder)
{
    _resourceRoot = normalisedFolder(folder);
    // Relative search entries depend on the root, so they are resolved again from the entries as
    // first given.
    setSearchPaths(_searchEntries);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders)
{
    // setResourceRoot() passes _searchEntries itself, so the list must not be cleared before this
    // assignment. Refused entries stay in it and are tried again whenever the root changes.
    _searchEntries = folders;
    _searchPaths.clear();
    for (const std::string& entry : folders) {
        std::string resolved;
        if (isAbsoluteName(entry)) {
            resolved = normalisedFolder(entry);
        } else if (isAllowedRelativeName(entry)) {
            std::vector<std::string> components;
            splitName(entry, components);
            resolved = normalisedFolder(_resourceRoot + joinComponents(components));
        } else {
            log(LogLevel::Warn, "FileUtils", "search folder refused: %s", entry.c_str());
            continue;
        }
        // Duplicates are compared after resolving, so "assets" and "assets/" count as one folder,
        // kept at its first position.
        if (std::find(_searchPaths.begin(), _searchPaths.end(), resolved) == _searchPaths.end())
            _searchPaths.push_back(resolved);
    }
}

void FileUtils::addSearchPath(const std::string& folder, bool front)
{
    // Works on the unresolved entries, so setSearchPaths() can rebuild the whole list in its new
    // order; a folder put in front is searched first.
    std::vector<std::string> entries = _searchEntries;
    if (front)
        entries.insert(entries.begin(), folder);
    else
        entries.push_back(folder);
    setSearchPaths(entries);
}

void FileUtils::setWritablePath(const std::string& folder)
{
    _writablePath = normalisedFolder(folder);
    ensureFolder(_writablePath);
}

// --- Names ---

bool FileUtils::isAllowedRelativeName(const std::string& name)
{
    std::vector<std::string> components;
    return !isAbsoluteName(name) && splitName(name, components);
}

std::string FileUtils::acceptFullPath(const std::string& name, bool includeResourceFolders) const
{
    std::vector<std::string> components;
    if (!isAbsoluteName(name) || !splitName(name, components))
        return std::string();
    // The path is rebuilt from its components, so "/a//b/./c" becomes "/a/b/c" before it is
    // compared with the folders. Whether anything exists there is not checked.
    std::string path = "/" + joinComponents(components);
    bool inside = isInside(path, _writablePath);
    if (includeResourceFolders) {
        inside = inside || isInside(path, _resourceRoot);
        for (const std::string& folder : _searchPaths)
            inside = inside || isInside(path, folder);
    }
    return inside ? path : std::string();
}

// Finds an existing file or folder, or gives an empty string. For a relative name the first search
// folder that has it wins, so earlier folders hide later ones.
std::string FileUtils::resolveForReading(const std::string& name, bool wantDirectory) const
{
    if (isAbsoluteName(name)) {
        std::string path = acceptFullPath(name, true);
        if (path.empty())
            return path;
        return (wantDirectory ? directoryExistsAt(path) : fileExistsAt(path)) ? path : std::string();
    }
    std::vector<std::string> components;
    if (!splitName(name, components))
        return std::string();
    std::string relative = joinComponents(components);
    const std::vector<std::string> rootOnly {_resourceRoot};
    // With no search folders the resource root alone is searched. The one-element list is a named
    // variable because this reference may point to it.
    const std::vector<std::string>& folders = _searchPaths.empty() ? rootOnly : _searchPaths;
    for (const std::string& folder : folders) {
        // A name such as "." leaves nothing to append and means the search folder itself, given
        // without its closing '/'.
        std::string path = relative.empty() ? folder.substr(0, folder.size() - 1) : folder + relative;
        if (wantDirectory ? directoryExistsAt(path) : fileExistsAt(path))
            return path;
    }
    return std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    // An absolute name inside the permitted folders is returned even if nothing exists there,
    // whereas a relative one must exist. Files are preferred to folders of the same name.
    if (isAbsoluteName(name))
        return acceptFullPath(name, true);
    std::string path = resolveForReading(name, false);
    return path.empty() ? resolveForReading(name, true) : path;
}

std::string FileUtils::writablePathForFilename(const std::string& name) const
{
    if (isAbsoluteName(name))
        return acceptFullPath(name, false);
    std::vector<std::string> components;
    // A relative name that means the writable folder itself is refused. An absolute one passes, so
    // callers that must spare that folder test for it again.
    if (!splitName(name, components) || components.empty())
        return std::string();
    return _writablePath + joinComponents(components);
}

// --- Reading ---

bool FileUtils::isFileExist(const std::string& name) const
{
    return !resolveForReading(name, false).empty();
}

bool FileUtils::isDirectoryExist(const std::string& name) const
{
    return !resolveForReading(name, true).empty();
}

long long FileUtils::getFileSize(const std::string& name) const
{
    std::string path = resolveForReading(name, false);
    return path.empty() ? -1 : fileSizeAt(path);
}

Bytes FileUtils::getDataFromFile(const std::string& name) const
{
    Bytes data;
    std::string path = resolveForReading(name, false);
    // A missing file, a failed read and an empty file all give empty data; isFileExist() tells the
    // first apart.
    if (path.empty() || !readFileAt(path, data))
        data.clear();
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name) const
{
    // Calls the base reader, not a subclass's override, so a delegate that transforms both
    // bytes and text does not transform text twice.
    Bytes data = FileUtils::getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

std::vector<std::string> FileUtils::listFiles(const std::string& folderName) const
{
    std::vector<std::string> entries;
    std::string folder = resolveForReading(folderName, true);
    if (folder.empty())
        return entries;
    std::error_code error;
    // Lists one level only, as full paths. If the folder cannot be opened, the loop has nothing to
    // visit and the list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string path = entry.path().string();
        if (entry.is_directory(error))
            path += '/';
        entries.push_back(std::move(path));
    }
    // The file system gives entries in no set order, so sorting keeps the result repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// --- Writing ---

bool FileUtils::writeDataToFile(const Bytes& data, const std::string& name) const
{
    std::string path = writablePathForFilename(name);
    if (path.empty() || path + "/" == _writablePath) {
        log(LogLevel::Warn, "FileUtils", "write refused: %s", name.c_str());
        return false;
    }
    // Only the writable folder is created here. A missing subfolder makes mkstemp fail, so callers
    // use createDirectory() first.
    ensureFolder(_writablePath);
    std::string folder = path.substr(0, path.rfind('/') + 1);
    // The temporary file lies beside its target because rename replaces a file in one step only
    // within one file system. Readers then see the old content or the new, not a half-written mix.
    std::string temporary = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // Data is synced before the rename, so after a crash the final name does not point to content
    // that never reached the disk.
    bool ok = writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    // close() stands first so that it runs even when writing has failed; its own error counts as a
    // failed write too.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& name) const
{
    return writeDataToFile(Bytes(text.begin(), text.end()), name);
}

bool FileUtils::removeFile(const std::string& name) const
{
    std::string path = writablePathForFilename(name);
    // Folders are left to removeDirectory(). A file that does not exist also gives false, because
    // unlink fails.
    if (path.empty() || directoryExistsAt(path))
        return false;
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string& name) const
{
    std::string path = writablePathForFilename(name);
    if (path.empty())
        return false;
    // Missing parent folders are created too, and a folder that already exists counts as success.
    return ensureFolder(path);
}

bool FileUtils::removeDirectory(const std::string& name) const
{
    std::string path = writablePathForFilename(name);
    // The writable folder itself is never removed, only folders below it.
    if (path.empty() || path + "/" == _writablePath || !directoryExistsAt(path))
        return false;
    std::error_code error;
    // Removes the folder with its contents; on false, part of them may already be gone.
    std::filesystem::remove_all(path, error);
    return !error;
}

// --- PlatformFileUtils ---

bool PlatformFileUtils::readFileAt(const std::string& fullPath, Bytes& out) const
{
    out.clear();
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // The check is made on the open descriptor, so it concerns the very file that is read. Opening
    // a folder for reading can succeed, hence the test for a regular file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // The size is only a hint for memory; reading goes on to the end of the file, so a file that
    // grows or shrinks meanwhile is still handled.
    out.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[16384];
    bool ok = true;
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            ok = false;
            break;
        }
        if (count == 0)
            break;
        out.insert(out.end(), buffer, buffer + count);
    }
    ::close(fd);
    // After a read error the part already read is dropped, so callers do not take it for the whole
    // file.
    if (!ok)
        out.clear();
    return ok;
}

bool PlatformFileUtils::fileExistsAt(const std::string& fullPath) const
{
    struct stat info {};
    return ::stat(fullPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PlatformFileUtils::directoryExistsAt(const std::string& fullPath) const
{
    struct stat info {};
    return ::stat(fullPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

long long PlatformFileUtils::fileSizeAt(const std::string& fullPath) const
{
    struct stat info {};
    // Folders and other special files report -1 like a missing file, which keeps 0 for files that
    // are really empty.
    if (::stat(fullPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return static_cast<long long>(info.st_size);
}

} // namespace engine
