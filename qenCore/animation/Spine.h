#pragma once

#include "engine/skeleton/AnimationState.h"
#include "qenCore/base/CreateT.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Bone;
class SkeletalAnimation;
class Skeleton;
} // namespace engine

namespace cc {

class SkeletonAnimation;
class SpineAnimationData;

// A skeletal effect node: a skeleton of the editor's skeletal data (by file name) with nodes
// attached to its slots. Slot children follow the slot's bone, colour and draw order.
class Spine : public CreateT<Spine, engine::Node> {
public:
    // Null when the skeletal data cannot be loaded.
    static Spine* create(const std::string& name);

    SkeletonAnimation* getSkeletonAnimation() const { return _skeleton; }
    const std::shared_ptr<SpineAnimationData>& getAnimationData() const { return _data; }

    engine::TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    engine::TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.f);
    void clearTrack(int track = 0);
    // The track's current entry stops looping, so it completes at its end.
    void breakTrack(int track);
    bool setSkin(const std::string& name);
    engine::AnimationState* getState() const;
    engine::Skeleton* getSkeleton() const;
    engine::SkeletalAnimation* findAnimation(const std::string& name) const;
    engine::Bone* findBone(const std::string& name) const;
    void setEndListener(engine::TrackListener listener);
    void setCompleteListener(engine::TrackListener listener);
    void setTrackCompleteListener(engine::TrackEntry* entry, engine::TrackListener listener);

    // Adds `node` to the slot's holder; false when the skeleton has no such slot.
    bool addSlotChild(const std::string& slotName, engine::Node* node);
    // The first child of the slot, or null.
    engine::Node* getSlotChild(const std::string& slotName) const;
    // Detaches and returns the slot's first child (null when none). With `cleanup` its
    // actions and schedules stop; without, they keep running so it can be re-parented. The
    // node is handed over autoreleased: valid until the end of the frame unless retained.
    engine::Node* shiftSlotChild(const std::string& slotName, bool cleanup);
    std::vector<engine::Node*> getSlotChildren(const std::string& slotName) const;
    void removeSlotAllChildren(const std::string& slotName);

private:
    friend class CreateSimpleT<Spine, engine::Node>;
    Spine() = default;

    std::shared_ptr<SpineAnimationData> _data;
    SkeletonAnimation* _skeleton = nullptr; // a child of this node
};

} // namespace cc
