#pragma once

#include "engine/math/Color.h"
#include "engine/skeleton/SkeletalAnimation.h"
#include "engine/skeleton/Attachment.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Atlas;

// Setup pose of a bone. Bones are stored parents first; `parent` is an index into the bone
// list (-1 for a root).
struct BoneData {
    std::string name;
    int parent = -1;
    float length = 0.f;
    float x = 0.f, y = 0.f;
    float rotation = 0.f; // degrees, counter-clockwise
    float scaleX = 1.f, scaleY = 1.f;
    float shearX = 0.f, shearY = 0.f;
};

// How a slot's pictures are combined with what is below them.
enum class SlotBlendMode { Normal, Additive, Multiply, Screen };

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    Color4F color;
    std::string attachmentName; // shown in the setup pose; empty for none
    SlotBlendMode blend = SlotBlendMode::Normal;
};

// A named set of attachments, each stored under (slot index, attachment name).
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    const std::string& getName() const { return _name; }
    void addAttachment(std::size_t slot, std::unique_ptr<Attachment> attachment);
    // Null when the skin has nothing under that key.
    const Attachment* getAttachment(std::size_t slot, const std::string& name) const;
    // Every entry, ordered by slot index and then name.
    const std::map<std::pair<std::size_t, std::string>, std::unique_ptr<Attachment>>& getAttachments() const
    {
        return _attachments;
    }

private:
    std::string _name;
    std::map<std::pair<std::size_t, std::string>, std::unique_ptr<Attachment>> _attachments;
};

// Everything read from a skeleton file: the setup pose, skins, events and animations. One
// object is shared by every skeleton instance made from it; attachments point into `atlas`,
// which it keeps alive.
class SkeletonData {
public:
    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    std::string version; // "spine" of the "skeleton" header, as written
    float width = 0.f, height = 0.f;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::unique_ptr<Skin>> skins;
    std::vector<SkeletonEventData> events;
    std::vector<std::unique_ptr<SkeletalAnimation>> animations;
    std::shared_ptr<Atlas> atlas;

    // Index of the named bone or slot; -1 when absent.
    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    const BoneData* findBone(const std::string& name) const;
    const SlotData* findSlot(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    // The skin named "default"; null when the file had none.
    const Skin* getDefaultSkin() const { return findSkin("default"); }
    const SkeletonEventData* findEvent(const std::string& name) const;
    // Null when absent. Animations are not const: the game appends its own timelines.
    SkeletalAnimation* findAnimation(const std::string& name) const;
    // Animation names in file order.
    std::vector<std::string> getAnimationNames() const;
};

} // namespace engine
