/*
 * Holds one parsed scene and gives range-checked access to its classes and objects. A scene id
 * goes through the common table to a file name and then a path, so SceneCommonDataManager has to
 * be loaded before loading by id; loading by name skips that step. Both loaders parse into a local
 * SceneData and replace the held scene on success, so a failed load keeps the previous scene and
 * id. An actor id is the object's position in the scene's object list.
 */
#include "qenCore/scene/SceneDataManager.h"

#include "qenCore/base/GlobleConfig.h"
#include "qenCore/data/DataFileReader.h"
#include "qenCore/data/InputStream.h"
#include "qenCore/scene/SceneCommonDataManager.h"

namespace cc {

namespace {

std::string scenePathForId(int sceneId)
{
    // An unknown id gives an empty name. It is passed on as an empty path, which loadScenePath()
    // refuses, instead of building a path around no name.
    const std::string name = SceneCommonDataManager::getInstance().getSceneFileNameBySceneID(sceneId);
    return name.empty() ? std::string() : GlobleConfig::getInstance().getSceneDataPath(name);
}

} // namespace

bool SceneDataManager::readScene(InputStream& stream, SceneData& out)
{
    SceneData scene;
    scene.name = stream.ReadStringUTF8();
    scene.value = stream.ReadJInt32();
    for (std::string& text : scene.texts) text = stream.ReadStringUTF8();

    const int classCount = stream.ReadJInt16();
    // A signed count: a negative value gives no classes. The object count further down is unsigned
    // and can reach 65535.
    for (int i = 0; i < classCount && !stream.failed(); ++i) {
        ObjectClass entry;
        entry.aiId = stream.ReadJInt16();
        entry.aiType = stream.ReadInt8();
        entry.flag = stream.ReadInt8();
        entry.name = stream.ReadStringUTF8();
        scene.classes.push_back(std::move(entry));
    }

    const unsigned objectCount = stream.ReadJUInt16();
    for (unsigned i = 0; i < objectCount && !stream.failed(); ++i) {
        // These values are not stored, but they must be read to bring the stream to the base-info
        // array.
        for (int s = 0; s < 3; ++s) stream.ReadStringUTF8();
        stream.ReadJInt16();
        SceneObject entry;
        entry.baseInfo = stream.ReadArray1Int16();
        entry.classIndex = stream.ReadInt8();
        scene.objects.push_back(std::move(entry));
    }
    // The last value is discarded, yet reading it matters: a file cut off just before it is
    // rejected by the check below.
    stream.ReadJInt16();

    if (stream.failed()) return false;
    // `out` is written only here, after the whole scene has been read.
    out = std::move(scene);
    return true;
}

bool SceneDataManager::loadScenePath(const std::string& path, SceneData& out)
{
    if (path.empty()) return false;
    return loadDataFile(path, [&out](InputStream& stream) { return readScene(stream, out); });
}

bool SceneDataManager::initWithSceneID(int sceneId)
{
    SceneData scene;
    if (!loadScenePath(scenePathForId(sceneId), scene)) return false;
    _scene = std::move(scene);
    _sceneId = sceneId;
    return true;
}

bool SceneDataManager::initWithSceneFile(const std::string& name)
{
    SceneData scene;
    if (!loadScenePath(GlobleConfig::getInstance().getSceneDataPath(name), scene)) return false;
    _scene = std::move(scene);
    // A scene loaded by name has no known id, so an id left from an earlier load is reset.
    _sceneId = -1;
    return true;
}

void SceneDataManager::clear()
{
    _scene = SceneData();
    _sceneId = -1;
}

const SceneDataManager::SceneObject* SceneDataManager::object(int actorId) const
{
    if (actorId < 0 || actorId >= getObjectCount()) return nullptr;
    return &_scene.objects[static_cast<std::size_t>(actorId)];
}

const SceneDataManager::ObjectClass* SceneDataManager::objectClass(int classIndex) const
{
    if (classIndex < 0 || classIndex >= static_cast<int>(_scene.classes.size())) return nullptr;
    return &_scene.classes[static_cast<std::size_t>(classIndex)];
}

int SceneDataManager::getObjectBaseInfo(int actorId, int i) const
{
    const SceneObject* entry = object(actorId);
    if (!entry || i < 0 || i >= static_cast<int>(entry->baseInfo.size())) return 0;
    return entry->baseInfo[static_cast<std::size_t>(i)];
}

void SceneDataManager::setObjectBaseInfo(int actorId, int i, int value)
{
    // object() returns a const pointer, so it serves as the range check here and the writable
    // entry is then taken from _scene.
    if (!object(actorId)) return;
    auto& values = _scene.objects[static_cast<std::size_t>(actorId)].baseInfo;
    if (i < 0 || i >= static_cast<int>(values.size())) return;
    // Values are stored in 16 bits, so larger ones wrap: 70000 becomes 4464. The change lives in
    // memory and is lost on the next successful load or clear().
    values[static_cast<std::size_t>(i)] = static_cast<int16_t>(value);
}

int SceneDataManager::getObjectExInfo(int actorId, int i, int j) const
{
    // Each part is checked by itself, because the sum could hide a negative one: i = 5 with j = -2
    // would otherwise read value 3.
    if (i < 0 || j < 0) return 0;
    return getObjectBaseInfo(actorId, i + j);
}

std::string SceneDataManager::getObjectClassName(int classIndex) const
{
    const ObjectClass* entry = objectClass(classIndex);
    return entry ? entry->name : std::string();
}

int SceneDataManager::getObjectClassFlag(int classIndex) const
{
    const ObjectClass* entry = objectClass(classIndex);
    return entry ? entry->flag : 0;
}

int SceneDataManager::getObjectClassAIType(int classIndex) const
{
    const ObjectClass* entry = objectClass(classIndex);
    return entry ? entry->aiType : -1;
}

int SceneDataManager::getObjectClassAIID(int classIndex) const
{
    const ObjectClass* entry = objectClass(classIndex);
    return entry ? entry->aiId : -1;
}

int SceneDataManager::getObjectDataTypeByActorID(int actorId) const
{
    const SceneObject* entry = object(actorId);
    // The result can be passed straight to the getObjectClass… lookups, which answer -1 with their
    // neutral values.
    return entry ? entry->classIndex : -1;
}

std::vector<uint32_t> SceneDataManager::loadSceneObjectInfo(int sceneId) const
{
    SceneData scene;
    // Parsing goes into a local scene, so edits made with setObjectBaseInfo() do not show up in
    // the result.
    if (!loadScenePath(scenePathForId(sceneId), scene)) return {};
    std::vector<uint32_t> packed;
    packed.reserve(scene.objects.size());
    for (const SceneObject& entry : scene.objects) {
        // The class index is a signed byte; only its 16-bit pattern goes into the low half.
        const uint32_t low = static_cast<uint16_t>(entry.classIndex);
        // The cast to uint16_t stops sign extension from spilling over. Class index 2 with value 5
        // packs to 0x00050002, and with a short array to 0xFFFF0002. A stored -1 also gives
        // 0xFFFF, so the two cases look alike.
        const uint32_t high = entry.baseInfo.size() >= 14 ? static_cast<uint16_t>(entry.baseInfo[13]) : 0xFFFFu;
        packed.push_back(low | (high << 16));
    }
    return packed;
}

} // namespace cc
