/*
 * Builds a posable instance from shared skeleton data: bones, slots and a draw order of pointers
 * to the slots. Attachment names are resolved through the current skin and then the default one,
 * both when the setup pose is restored and when a slot is changed by name. Pose changes reach the
 * bones' world transforms only through updateWorldTransform.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : _data(std::move(data))
{
    // The reader guarantees parents come before their children and indices are in range.
    for (const BoneData& boneData : _data->bones) {
        // Children and slots keep pointers or references to bones while more are appended, so
        // `_bones` must not move its elements as it grows.
        Bone* parent = boneData.parent >= 0 ? &_bones[static_cast<std::size_t>(boneData.parent)] : nullptr;
        _bones.emplace_back(boneData, parent);
    }
    for (std::size_t i = 0; i < _data->slots.size(); ++i) {
        const SlotData& slotData = _data->slots[i];
        _slots.emplace_back(slotData, i, _bones[slotData.bone]);
    }
    _drawOrder.reserve(_slots.size());
    for (Slot& slot : _slots)
        _drawOrder.push_back(&slot);
    setToSetupPose();
}

void Skeleton::updateWorldTransform()
{
    // One pass is enough because parents are stored before their children, so each parent is
    // already up to date.
    for (Bone& bone : _bones)
        bone.updateWorldTransform(x, y, scaleX, scaleY);
}

void Skeleton::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose()
{
    for (Bone& bone : _bones)
        bone.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose()
{
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        // Also undoes any reordering: entry i of the draw order is slot i again.
        _drawOrder[i] = &slot;
        slot.color = slot.getData().color;
        const std::string& name = slot.getData().attachmentName;
        slot.setAttachment(name.empty() ? nullptr : getAttachment(i, name));
    }
}

Bone* Skeleton::findBone(const std::string& name)
{
    const int index = _data->findBoneIndex(name);
    return index < 0 ? nullptr : &_bones[static_cast<std::size_t>(index)];
}

const Bone* Skeleton::findBone(const std::string& name) const
{
    const int index = _data->findBoneIndex(name);
    return index < 0 ? nullptr : &_bones[static_cast<std::size_t>(index)];
}

Slot* Skeleton::findSlot(const std::string& name)
{
    const int index = _data->findSlotIndex(name);
    return index < 0 ? nullptr : &_slots[static_cast<std::size_t>(index)];
}

// An unknown name returns false and changes nothing. An empty name removes the skin, but the slots
// go on showing what they show until they are set again.
bool Skeleton::setSkin(const std::string& name)
{
    const Skin* skin = nullptr;
    if (!name.empty()) {
        skin = _data->findSkin(name);
        if (!skin)
            return false;
    }
    // From one skin to another, only slots showing an attachment of the old skin are switched, to
    // the one with the same slot and name. Where the new skin has none, the old attachment stays.
    if (skin && _skin) {
        for (const auto& entry : _skin->getAttachments()) {
            Slot& slot = _slots[entry.first.first];
            if (slot.getAttachment() != entry.second.get())
                continue;
            if (const Attachment* replacement = skin->getAttachment(entry.first.first, entry.first.second))
                slot.setAttachment(replacement);
        }
    } else if (skin) {
        // With no skin before, the new skin's version of each slot's setup attachment is put in
        // place, whatever the slot shows at the moment.
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            const std::string& setupName = _slots[i].getData().attachmentName;
            if (setupName.empty())
                continue;
            if (const Attachment* attachment = skin->getAttachment(i, setupName))
                _slots[i].setAttachment(attachment);
        }
    }
    _skin = skin;
    return true;
}

const Attachment* Skeleton::getAttachment(std::size_t slot, const std::string& name) const
{
    // The current skin comes first, so it needs to hold only the attachments that differ from the
    // default skin.
    if (_skin)
        if (const Attachment* attachment = _skin->getAttachment(slot, name))
            return attachment;
    const Skin* fallback = _data->getDefaultSkin();
    return fallback ? fallback->getAttachment(slot, name) : nullptr;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName)
{
    Slot* slot = findSlot(slotName);
    if (!slot)
        return false;
    if (attachmentName.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    // A name found in neither skin returns false and leaves the slot as it was; only an empty name
    // clears it.
    const Attachment* attachment = getAttachment(slot->getIndex(), attachmentName);
    if (!attachment)
        return false;
    slot->setAttachment(attachment);
    return true;
}

// An empty name selects every bounding box now shown in a slot. The points come from the bones'
// stored world transforms, so updateWorldTransform must run after the last pose change.
std::vector<BoundingBoxPolygon> Skeleton::getBoundingBoxPolygons(const std::string& name) const
{
    std::vector<BoundingBoxPolygon> polygons;
    for (const Slot& slot : _slots) {
        const Attachment* attachment = slot.getAttachment();
        if (!attachment || attachment->getType() != AttachmentType::BoundingBox)
            continue;
        if (!name.empty() && attachment->getName() != name)
            continue;
        const auto* box = static_cast<const BoundingBoxAttachment*>(attachment);
        polygons.push_back({&slot, box, box->computeWorldVertices(*this, slot)});
    }
    return polygons;
}

} // namespace engine
