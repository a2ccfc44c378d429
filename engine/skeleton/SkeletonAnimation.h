#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A node that plays a skeleton: every frame (its scheduled update, with the director's frame
// time) it advances its AnimationState, applies it and updates the bones; when visited it
// draws each slot's region attachment as a textured quad, slots in draw order. The skeleton's
// space is the node's own space.
//
// Skeleton data is shared: many nodes can play the same data, loaded once.
class SkeletonAnimation : public Node {
public:
    // A node over the data of a skeleton file and its atlas, loaded once through
    // SkeletonDataCache; null when either file is missing or damaged.
    static SkeletonAnimation* createWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                              float scale = 1.f);
    // A node over shared data; null for null data.
    static SkeletonAnimation* createWithData(std::shared_ptr<SkeletonData> data);

    bool initWithData(std::shared_ptr<SkeletonData> data);

    Skeleton* getSkeleton() const { return _skeleton.get(); }
    AnimationState* getState() const { return _state.get(); }
    const std::shared_ptr<SkeletonData>& getSkeletonData() const { return _data; }

    // --- Playing (see AnimationState) ---
    TrackEntry* setAnimation(std::size_t track, const std::string& name, bool loop);
    TrackEntry* addAnimation(std::size_t track, const std::string& name, bool loop, float delay = 0.f);
    TrackEntry* getCurrent(std::size_t track = 0) const { return _state->getCurrent(track); }
    void clearTrack(std::size_t track = 0);
    void clearTracks();
    SkeletalAnimation* findAnimation(const std::string& name) const { return _data->findAnimation(name); }

    void setStartListener(TrackListener listener) { _state->setStartListener(std::move(listener)); }
    void setEndListener(TrackListener listener) { _state->setEndListener(std::move(listener)); }
    void setCompleteListener(TrackListener listener) { _state->setCompleteListener(std::move(listener)); }
    void setEventListener(TrackEventListener listener) { _state->setEventListener(std::move(listener)); }
    // Listeners of one entry (ignored for a null entry).
    void setTrackStartListener(TrackEntry* entry, TrackListener listener);
    void setTrackEndListener(TrackEntry* entry, TrackListener listener);
    void setTrackCompleteListener(TrackEntry* entry, TrackListener listener);
    void setTrackEventListener(TrackEntry* entry, TrackEventListener listener);

    // Multiplies the frame time given to the animation state.
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // --- Pose ---
    // Null when absent; world values are in the node's space as of the last update.
    Bone* findBone(const std::string& name) const { return _skeleton->findBone(name); }
    Slot* findSlot(const std::string& name) const { return _skeleton->findSlot(name); }
    bool setSkin(const std::string& name) { return _skeleton->setSkin(name); }
    bool setAttachment(const std::string& slot, const std::string& attachment)
    {
        return _skeleton->setAttachment(slot, attachment);
    }
    void setToSetupPose() { _skeleton->setToSetupPose(); }
    // Recomputes the bones' world transforms and moves the bone followers.
    void updateWorldTransform();
    // Mirrors the skeleton left to right.
    void setFlippedX(bool flipped) { _skeleton->setFlipX(flipped); }
    bool isFlippedX() const { return _skeleton->getFlipX(); }

    // Blending of slots in normal mode (additive, multiply and screen slots use their own).
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // --- Attached nodes ---
    // Adds `node` as a child placed every update at the bone's world position (and, when
    // `followRotationAndScale`, turned and scaled with it). False when the bone is unknown.
    bool addBoneFollower(Node* node, const std::string& bone, int localZOrder = 0, bool followRotationAndScale = false);

    // Called after each slot is drawn, in draw order, with the slot's bone space mapped to the
    // world (`boneTransform`): nodes visited here with that transform (and
    // kVisitTransformDirty, since bones move) appear in slot order, following the bone.
    using SlotDrawHook = std::function<void(const Slot& slot, Renderer* renderer, const Mat4& boneTransform, uint32_t flags)>;
    void setSlotDrawHook(SlotDrawHook hook) { _slotDrawHook = std::move(hook); }

    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    SkeletonAnimation() = default;
    // Per slot, after its attachment was drawn; the default calls the slot draw hook.
    virtual void drawSlot(const Slot& slot, Renderer* renderer, const Mat4& boneTransform, uint32_t flags);
    void drawRegion(const Slot& slot, const RegionAttachment& region, Renderer* renderer, const Mat4& transform) const;
    BlendFunc blendFor(const Slot& slot, const Texture2D& texture) const;

private:
    struct BoneFollower {
        RefPtr<Node> node;
        std::size_t bone;
        bool rotateAndScale;
    };

    std::shared_ptr<SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    float _timeScale = 1.f;
    BlendFunc _blendFunc = BlendFunc::alphaPremultiplied();
    SlotDrawHook _slotDrawHook;
    std::vector<BoneFollower> _followers;
};

} // namespace engine
