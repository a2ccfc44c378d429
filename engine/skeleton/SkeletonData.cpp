/*
 * Stores attachments by slot and name, and answers lookups by name over the lists of a skeleton
 * file. The list lookups are linear scans in file order, so the first of several equal names wins,
 * and an absent name gives -1 or null.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/skeleton/Atlas.h"

namespace engine {

void Skin::addAttachment(std::size_t slot, std::unique_ptr<Attachment> attachment)
{
    if (!attachment)
        return;
    const std::string name = attachment->getName();
    // A second attachment under the same slot and name replaces the first and destroys it, which
    // leaves pointers to the old one dangling.
    _attachments[{slot, name}] = std::move(attachment);
}

const Attachment* Skin::getAttachment(std::size_t slot, const std::string& name) const
{
    // Uses find because operator[] would insert an empty entry for each miss, and cannot be called
    // on a const map.
    const auto found = _attachments.find({slot, name});
    return found == _attachments.end() ? nullptr : found->second.get();
}

int SkeletonData::findBoneIndex(const std::string& name) const
{
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlotIndex(const std::string& name) const
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name)
            return static_cast<int>(i);
    return -1;
}

const BoneData* SkeletonData::findBone(const std::string& name) const
{
    const int index = findBoneIndex(name);
    // Points into the vector, so the result holds only until the bone list grows or is moved.
    return index < 0 ? nullptr : &bones[static_cast<std::size_t>(index)];
}

const SlotData* SkeletonData::findSlot(const std::string& name) const
{
    const int index = findSlotIndex(name);
    return index < 0 ? nullptr : &slots[static_cast<std::size_t>(index)];
}

const Skin* SkeletonData::findSkin(const std::string& name) const
{
    for (const auto& skin : skins)
        if (skin->getName() == name)
            return skin.get();
    return nullptr;
}

const SkeletonEventData* SkeletonData::findEvent(const std::string& name) const
{
    for (const SkeletonEventData& event : events)
        if (event.name == name)
            return &event;
    return nullptr;
}

SkeletalAnimation* SkeletonData::findAnimation(const std::string& name) const
{
    for (const auto& animation : animations)
        if (animation->getName() == name)
            return animation.get();
    return nullptr;
}

std::vector<std::string> SkeletonData::getAnimationNames() const
{
    std::vector<std::string> names;
    names.reserve(animations.size());
    for (const auto& animation : animations)
        names.push_back(animation->getName());
    return names;
}

} // namespace engine
