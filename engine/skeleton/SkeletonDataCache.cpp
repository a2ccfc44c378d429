/*
 * Keeps one shared copy of the skeleton data for each pair of files and scale. A hit returns the
 * stored pointer; a miss reads the atlas first, then the skeleton that refers to it.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

namespace {
std::unique_ptr<SkeletonDataCache>& instanceSlot()
{
    static std::unique_ptr<SkeletonDataCache> instance;
    return instance;
}
} // namespace

SkeletonDataCache& SkeletonDataCache::getInstance()
{
    std::unique_ptr<SkeletonDataCache>& slot = instanceSlot();
    if (!slot)
        slot.reset(new SkeletonDataCache());
    return *slot;
}

void SkeletonDataCache::destroyInstance() { instanceSlot().reset(); }

std::shared_ptr<SkeletonData> SkeletonDataCache::load(const std::string& jsonFile, const std::string& atlasFile, float scale)
{
    // The scale is compared exactly, so loads at 0.5 and 0.25 are separate entries, each with an
    // atlas of its own.
    const auto key = std::make_tuple(jsonFile, atlasFile, scale);
    const auto found = _entries.find(key);
    if (found != _entries.end())
        return found->second;
    std::shared_ptr<Atlas> atlas = Atlas::createFromFile(atlasFile);
    if (!atlas)
        return nullptr;
    std::shared_ptr<SkeletonData> data = SkeletonJson::readFile(jsonFile, atlas, scale);
    if (data)
        _entries.emplace(key, data);
    return data;
}

} // namespace engine
