#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

class SkeletonData;

// Skeleton data loaded once per (skeleton file, atlas file, scale) and shared by every node
// that asks for it again. Failed loads are not remembered, so a file that appears later loads.
class SkeletonDataCache {
public:
    static SkeletonDataCache& getInstance();
    // Drops every entry (tests; nodes keep the data they hold).
    static void destroyInstance();

    SkeletonDataCache(const SkeletonDataCache&) = delete;
    SkeletonDataCache& operator=(const SkeletonDataCache&) = delete;

    // The cached data, or the files read through FileUtils; null when either file is missing
    // or damaged.
    std::shared_ptr<SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.f);
    std::size_t size() const { return _entries.size(); }

private:
    SkeletonDataCache() = default;

    std::map<std::tuple<std::string, std::string, float>, std::shared_ptr<SkeletonData>> _entries;
};

} // namespace engine
