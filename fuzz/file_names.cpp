// Any name given to FileUtils resolves inside the resource root or the writable folder, or is
// refused.
#include "engine/platform/FileUtils.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Roots {
    std::string folder;
    std::string resources;
    std::string writable;

    Roots()
    {
        // mkdtemp rewrites the six X characters in place, so the string must be writable;
        // afterwards pattern holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "qen-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        auto* files = engine::FileUtils::getInstance();
        files->setResourceRoot(pattern + "/res");
        files->setWritablePath(pattern + "/w");
        resources = files->getResourceRoot();
        writable = files->getWritablePath();
        folder = pattern;
    }
    ~Roots()
    {
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Inside `folder` (ending in '/') or the folder itself, with no ".." component.
bool isInside(const std::string& path, const std::string& folder)
{
    if (path.find("/../") != std::string::npos || (path.size() >= 3 && path.compare(path.size() - 3, 3, "/..") == 0))
        return false;
    // The added slash lets the folder itself pass and keeps siblings out: against "/t/w/", "/t/w"
    // becomes "/t/w/" and matches, while "/t/wx" does not.
    return startsWith(path + "/", folder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so one pair of folders serves every input and is removed at normal exit.
    static Roots roots;
    const auto* files = engine::FileUtils::getInstance();
    // Built with an explicit length, so zero bytes stay part of the name.
    std::string name(reinterpret_cast<const char*>(data), size);
    // Besides the bare name, the same bytes are appended to each root, so a ".." after a valid
    // prefix is tried too.
    for (const std::string& candidate : {name, roots.resources + name, roots.writable + name}) {
        std::string full = files->fullPathForFilename(candidate);
        if (!full.empty() && !isInside(full, roots.resources) && !isInside(full, roots.writable))
            std::abort();
        std::string target = files->writablePathForFilename(candidate);
        if (!target.empty() && !isInside(target, roots.writable))
            std::abort();
        if (!files->getDataFromFile(candidate).empty())
            std::abort(); // both folders are empty
    }
    return 0;
}
