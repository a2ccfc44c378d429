#pragma once

#include "qenCore/base/SingletonT.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cc {

class InputStream;

// One editor scene file ("Scene/<name>.sc"): its object classes and its objects.
//
// Format: string scene name; J-int32; three strings; J-int16 class count, per class
// J-int16 AI id, int8 AI type, int8 flag, string class name; J-uint16 object count, per
// object three strings (not kept), J-int16 (not kept), J-int16 n, n J-int16 base-info
// values, int8 class index; a final J-int16 (not kept).
//
// A file that cannot be read or ends early loads nothing; out-of-range lookups give
// neutral values (0, -1 or the empty text).
class SceneDataManager : public SingletonT<SceneDataManager> {
public:
    struct ObjectClass {
        int16_t aiId = 0;
        int8_t aiType = 0;
        int8_t flag = 0;
        std::string name;
    };
    struct SceneObject {
        std::vector<int16_t> baseInfo;
        int8_t classIndex = 0;
    };
    struct SceneData {
        std::string name;
        int32_t value = 0;
        std::array<std::string, 3> texts;
        std::vector<ObjectClass> classes;
        std::vector<SceneObject> objects;
    };

    // Loads the scene file that the common table names for the scene id.
    bool initWithSceneID(int sceneId);
    // Loads "Scene/<name>.sc".
    bool initWithSceneFile(const std::string& name);
    // Parses a scene file; false (and `out` untouched) when it is broken.
    static bool readScene(InputStream& stream, SceneData& out);
    void clear();

    int getSceneID() const { return _sceneId; }
    const SceneData& getScene() const { return _scene; }

    // Base-info value i of an object; 0 out of range.
    int getObjectBaseInfo(int actorId, int i) const;
    // Ignored out of range.
    void setObjectBaseInfo(int actorId, int i, int value);
    // The j-th base-info value after value i (value i + j); 0 out of range.
    int getObjectExInfo(int actorId, int i, int j) const;
    int getObjectCount() const { return static_cast<int>(_scene.objects.size()); }

    std::string getObjectClassName(int classIndex) const; // empty out of range
    int getObjectClassFlag(int classIndex) const;         // 0 out of range
    int getObjectClassAIType(int classIndex) const;       // -1 out of range
    int getObjectClassAIID(int classIndex) const;         // -1 out of range
    // The object's class index; -1 out of range.
    int getObjectDataTypeByActorID(int actorId) const;

    // Reads the scene file of the scene id again (the loaded scene is left alone) and
    // gives one value per object: the class index in the low 16 bits, the base-info value
    // at position 13 in the high 16 bits (0xFFFF when the object has fewer than 14).
    // Empty when the file cannot be read.
    std::vector<uint32_t> loadSceneObjectInfo(int sceneId) const;

private:
    friend class SingletonT<SceneDataManager>;
    SceneDataManager() = default;

    static bool loadScenePath(const std::string& path, SceneData& out);
    const SceneObject* object(int actorId) const;
    const ObjectClass* objectClass(int classIndex) const;

    int _sceneId = -1;
    SceneData _scene;
};

} // namespace cc
