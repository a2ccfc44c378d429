#pragma once

#include "engine/math/Color.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Bone;

// One slot of a skeleton instance: the bone it follows, its colour and what it shows.
class Slot {
public:
    Slot(const SlotData& data, std::size_t index, Bone& bone) : _data(&data), _index(index), _bone(&bone) {}

    const SlotData& getData() const { return *_data; }
    std::size_t getIndex() const { return _index; }
    Bone& getBone() const { return *_bone; }

    Color4F color;
    // What the slot shows; null for nothing. Owned by a skin of the skeleton data.
    const Attachment* getAttachment() const { return _attachment; }
    void setAttachment(const Attachment* attachment) { _attachment = attachment; }

private:
    const SlotData* _data;
    std::size_t _index;
    Bone* _bone;
    const Attachment* _attachment = nullptr;
};

} // namespace engine
