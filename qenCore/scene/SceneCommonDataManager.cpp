/*
 * Loads the shared table of animation classes, scenes and additive images, then answers lookups by
 * id, name or path. A load first empties the object, parses into a temporary instance and moves
 * the result over once the whole stream has been read, so callers never see a half-read table. Ids
 * are positions in the file, which is why the order of entries matters. Full image paths come from
 * GlobleConfig, both for the additive set and for the path cache.
 */
#include "qenCore/scene/SceneCommonDataManager.h"

#include "qenCore/base/GlobleConfig.h"
#include "qenCore/data/DataFileReader.h"
#include "qenCore/data/InputStream.h"

namespace cc {

bool SceneCommonDataManager::initWithFile(const std::string& path)
{
    // Emptied here as well, so that old tables do not survive a load that fails before the
    // callback runs.
    clear();
    return loadDataFile(path, [this](InputStream& stream) { return initWithStream(stream); });
}

bool SceneCommonDataManager::initWithStream(InputStream& stream)
{
    clear();
    SceneCommonDataManager loaded;
    // The reads must follow the file's field order exactly, since the stream has no markers to
    // find its place again.
    for (int16_t& value : loaded._header) value = stream.ReadJInt16();

    const int classCount = stream.ReadJInt16();
    // A negative count runs no iterations, and a failed read ends the loop early instead of
    // running on to the stated count.
    for (int id = 0; id < classCount && !stream.failed(); ++id) {
        AnimationClass entry;
        entry.flag = stream.ReadBool();
        entry.resType = static_cast<ActorResType>(stream.ReadInt8());
        entry.value1 = stream.ReadInt8();
        entry.value2 = stream.ReadInt8();
        entry.fileName = stream.ReadStringUTF8();
        // emplace() does not overwrite, so when two classes name the same file the lower id is
        // kept.
        loaded._classIdByFile.emplace(entry.fileName, id);
        if (entry.flag) {
            // The map's size before insertion is the next flagged index. With flags true, false,
            // true the map becomes 0 → 0 and 1 → 2.
            const int n = static_cast<int>(loaded._classIdByFlaggedIndex.size());
            loaded._classIdByFlaggedIndex[n] = id;
        }
        loaded._classes.push_back(std::move(entry));
    }

    const int sceneCount = stream.ReadJInt16();
    for (int id = 0; id < sceneCount && !stream.failed(); ++id) {
        SceneEntry scene;
        scene.fileName = stream.ReadStringUTF8();
        for (std::string& text : scene.texts) text = stream.ReadStringUTF8();
        loaded._scenes.push_back(std::move(scene));
    }

    const int imageCount = stream.ReadJInt16();
    const GlobleConfig& config = GlobleConfig::getInstance();
    for (int i = 0; i < imageCount && !stream.failed(); ++i) {
        const std::string name = stream.ReadStringUTF8();
        // The flag is read for each image, but only additive ones are stored, under the full path
        // that isImageNeedBlendAdditive() compares with.
        if (stream.ReadBool()) loaded._additiveImages.insert(config.getAnimationImagePath(name));
    }

    // Checked before anything is moved, so entries filled from a failed read are dropped together
    // with `loaded`.
    if (stream.failed()) return false;
    _header = loaded._header;
    _classes = std::move(loaded._classes);
    _classIdByFile = std::move(loaded._classIdByFile);
    _classIdByFlaggedIndex = std::move(loaded._classIdByFlaggedIndex);
    _scenes = std::move(loaded._scenes);
    _additiveImages = std::move(loaded._additiveImages);
    return true;
}

void SceneCommonDataManager::clear()
{
    _header = {};
    _classes.clear();
    _classIdByFile.clear();
    _classIdByFlaggedIndex.clear();
    _scenes.clear();
    _additiveImages.clear();
    _imageMasks.clear();
    // This ends the life of the references that getClipAnimationTextureFullPath() has handed out.
    _fullPathCache.clear();
}

std::string SceneCommonDataManager::getAniFileNameByClassID(int classId) const
{
    const AnimationClass* entry = getAnimationClass(classId);
    return entry ? entry->fileName : std::string("__cantFind__");
}

int SceneCommonDataManager::getClassIDByAniFileName(const std::string& name) const
{
    const auto found = _classIdByFile.find(name);
    return found == _classIdByFile.end() ? -1 : found->second;
}

int SceneCommonDataManager::getClassIDByFlaggedIndex(int n) const
{
    const auto found = _classIdByFlaggedIndex.find(n);
    return found == _classIdByFlaggedIndex.end() ? -1 : found->second;
}

const SceneCommonDataManager::AnimationClass* SceneCommonDataManager::getAnimationClass(int classId) const
{
    if (classId < 0 || classId >= getClassCount()) return nullptr;
    return &_classes[static_cast<std::size_t>(classId)];
}

std::string SceneCommonDataManager::getSceneFileNameBySceneID(int sceneId) const
{
    if (sceneId < 0 || sceneId >= getSceneCount()) return {};
    return _scenes[static_cast<std::size_t>(sceneId)].fileName;
}

bool SceneCommonDataManager::isImageNeedBlendAdditive(const std::string& fullPath) const
{
    // The match is exact: a bare image name is not found unless it equals its full path.
    return _additiveImages.count(fullPath) != 0;
}

int SceneCommonDataManager::getImageMaskByName(const std::string& name) const
{
    const auto found = _imageMasks.find(name);
    return found == _imageMasks.end() ? -1 : found->second;
}

const std::string& SceneCommonDataManager::getClipAnimationTextureFullPath(const std::string& name)
{
    auto found = _fullPathCache.find(name);
    // Map nodes do not move on insertion, so the returned reference stays valid while other names
    // are cached, until clear().
    if (found == _fullPathCache.end())
        found = _fullPathCache.emplace(name, GlobleConfig::getInstance().getAnimationImagePath(name)).first;
    return found->second;
}

bool SceneCommonDataManager::isClipAnimationTextureFullPathExist(const std::string& name) const
{
    // Tells whether the path has been requested and cached, not whether the image file exists.
    return _fullPathCache.count(name) != 0;
}

} // namespace cc
