#pragma once

#include "qenCore/base/SingletonT.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace cc {

class InputStream;

// The editor's common scene table "Scene/scene.config": animation classes (class id =
// position → animation file), scenes (scene id = position → scene file) and the images
// drawn with additive blending.
//
// Format: J-int16 × 4 header values; J-int16 class count N; N entries of bool flag, int8
// resource type, int8, int8, string animation file name; J-int16 scene count S, S entries
// of four strings (scene file name first); J-int16 image count K, K entries of string
// image name, bool additive.
//
// A file that cannot be read, or that ends early, leaves the tables empty.
class SceneCommonDataManager : public SingletonT<SceneCommonDataManager> {
public:
    enum class ActorResType : int8_t {};

    struct AnimationClass {
        bool flag = false;
        ActorResType resType{};
        int8_t value1 = 0;
        int8_t value2 = 0;
        std::string fileName;
    };

    struct SceneEntry {
        std::string fileName;
        std::array<std::string, 3> texts;
    };

    // Loads the table; logs "LoadFile :%s Failed!" and returns false when unreadable.
    bool initWithFile(const std::string& path);
    bool initWithStream(InputStream& stream);
    void clear();

    // "__cantFind__" for an id out of range.
    std::string getAniFileNameByClassID(int classId) const;
    // The class id of a file name (the first class naming it), or -1.
    int getClassIDByAniFileName(const std::string& name) const;
    int getClassCount() const { return static_cast<int>(_classes.size()); }
    // The class id of the n-th flagged class (in class order, from 0), or -1.
    int getClassIDByFlaggedIndex(int n) const;
    // The class record, or null.
    const AnimationClass* getAnimationClass(int classId) const;

    // The scene file name, or the empty text.
    std::string getSceneFileNameBySceneID(int sceneId) const;
    int getSceneCount() const { return static_cast<int>(_scenes.size()); }

    // Whether the full image path is in the additive set.
    bool isImageNeedBlendAdditive(const std::string& fullPath) const;
    // The mask index registered for an image, or -1 (no image has one here).
    int getImageMaskByName(const std::string& name) const;
    // The full image path of an animation image ("vfs/<name>"), cached on first request.
    const std::string& getClipAnimationTextureFullPath(const std::string& name);
    bool isClipAnimationTextureFullPathExist(const std::string& name) const;

    const std::array<int16_t, 4>& getHeader() const { return _header; }

private:
    friend class SingletonT<SceneCommonDataManager>;
    SceneCommonDataManager() = default;

    std::array<int16_t, 4> _header{};
    std::vector<AnimationClass> _classes;
    std::unordered_map<std::string, int> _classIdByFile;
    std::map<int, int> _classIdByFlaggedIndex;
    std::vector<SceneEntry> _scenes;
    std::set<std::string> _additiveImages;
    std::map<std::string, int> _imageMasks;
    std::map<std::string, std::string> _fullPathCache;
};

} // namespace cc
