/*
 * Plays a skeleton as a scene node and turns its pose into draw commands. Each update advances the
 * animation state, applies it to the skeleton, then recomputes the bones and moves the follower
 * nodes; draw later walks the slots in draw order and hands the renderer one quad for each visible
 * region. Listeners can run game code in the middle of a call, so the calls that may trigger them
 * hold a reference to the node. The skeleton and the state exist only once initWithData has
 * succeeded, and the playing, updating and drawing code uses them unchecked.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/2d/NodeFactory.h"
#include "engine/renderer/QuadBuilder.h"
#include "engine/renderer/Renderer.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonDataCache.h"

#include <algorithm>

namespace engine {

SkeletonAnimation* SkeletonAnimation::createWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale)
{
    return createWithData(SkeletonDataCache::getInstance().load(jsonFile, atlasFile, scale));
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<SkeletonData> data)
{
    if (!data)
        return nullptr;
    return autoreleasedIfInitialised(new SkeletonAnimation(),
                                     [&](SkeletonAnimation* node) { return node->initWithData(std::move(data)); });
}

bool SkeletonAnimation::initWithData(std::shared_ptr<SkeletonData> data)
{
    if (!data || !Node::init())
        return false;
    // The parameter is empty after this move, so the lines below build from the member; skeleton
    // and state share one data object.
    _data = std::move(data);
    _skeleton = std::make_unique<Skeleton>(_data);
    _state = std::make_unique<AnimationState>(_data);
    // Gives the bones computed world values before the first update, for a draw or a bone lookup
    // that comes earlier.
    _skeleton->updateWorldTransform();
    scheduleUpdate();
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(std::size_t track, const std::string& name, bool loop)
{
    RefPtr<SkeletonAnimation> keepAlive(this); // an end listener may remove this node
    return _state->setAnimation(track, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(std::size_t track, const std::string& name, bool loop, float delay)
{
    RefPtr<SkeletonAnimation> keepAlive(this);
    return _state->addAnimation(track, name, loop, delay);
}

void SkeletonAnimation::clearTrack(std::size_t track)
{
    RefPtr<SkeletonAnimation> keepAlive(this);
    _state->clearTrack(track);
}

void SkeletonAnimation::clearTracks()
{
    RefPtr<SkeletonAnimation> keepAlive(this);
    _state->clearTracks();
}

void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, TrackListener listener)
{
    if (entry)
        entry->setStartListener(std::move(listener));
}

void SkeletonAnimation::setTrackEndListener(TrackEntry* entry, TrackListener listener)
{
    if (entry)
        entry->setEndListener(std::move(listener));
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, TrackListener listener)
{
    if (entry)
        entry->setCompleteListener(std::move(listener));
}

void SkeletonAnimation::setTrackEventListener(TrackEntry* entry, TrackEventListener listener)
{
    if (entry)
        entry->setEventListener(std::move(listener));
}

void SkeletonAnimation::update(float dt)
{
    // Listeners run inside the state's update and apply and may remove this node.
    RefPtr<SkeletonAnimation> keepAlive(this);
    // The order matters: time moves first, the pose at that time is written into the skeleton, and
    // only then can world transforms follow from it. With a time scale of 0.5, a frame of 0.04 s
    // advances the tracks by 0.02 s.
    _state->update(dt * _timeScale);
    _state->apply(*_skeleton);
    updateWorldTransform();
}

void SkeletonAnimation::updateWorldTransform()
{
    // Followers copy world values, so the bones must be up to date before the loop below reads
    // them.
    _skeleton->updateWorldTransform();
    // Followers removed from this node elsewhere are forgotten.
    _followers.erase(std::remove_if(_followers.begin(), _followers.end(),
                                    [this](const BoneFollower& f) { return f.node->getParent() != this; }),
                     _followers.end());
    for (const BoneFollower& follower : _followers) {
        const Bone& bone = _skeleton->getBones()[follower.bone];
        follower.node->setPosition(Vec2(bone.getWorldX(), bone.getWorldY()));
        // Without this flag only the position is driven; rotation and scale stay as the node's
        // owner set them.
        if (follower.rotateAndScale) {
            follower.node->setRotation(-bone.getWorldRotationX()); // nodes turn clockwise
            follower.node->setScale(bone.getWorldScaleX(), bone.getWorldScaleY());
        }
    }
}

bool SkeletonAnimation::addBoneFollower(Node* node, const std::string& boneName, int localZOrder, bool followRotationAndScale)
{
    const int bone = _data->findBoneIndex(boneName);
    // Checked before anything changes, so a false result leaves the children and the follower list
    // as they were.
    if (!node || bone < 0)
        return false;
    // A node that is already a child keeps its z order. It must be a child before
    // updateWorldTransform runs below, which drops followers that have another parent.
    if (node->getParent() != this)
        addChild(node, localZOrder);
    _followers.push_back({RefPtr<Node>(node), static_cast<std::size_t>(bone), followRotationAndScale});
    // Places the node right away, so it is not seen at its old position until the next update.
    updateWorldTransform();
    return true;
}

void SkeletonAnimation::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer)
        return;
    for (const Slot* slot : _skeleton->getDrawOrder()) {
        // An empty slot or a bounding box draws no quad, but drawSlot still runs for it, so a hook
        // can show nodes at a slot without a picture.
        const Attachment* attachment = slot->getAttachment();
        if (attachment && attachment->getType() == AttachmentType::Region)
            drawRegion(*slot, *static_cast<const RegionAttachment*>(attachment), renderer, transform);
        drawSlot(*slot, renderer, transform * slot->getBone().getWorldMat4(), flags);
    }
}

void SkeletonAnimation::drawSlot(const Slot& slot, Renderer* renderer, const Mat4& boneTransform, uint32_t flags)
{
    if (_slotDrawHook)
        _slotDrawHook(slot, renderer, boneTransform, flags);
}

void SkeletonAnimation::drawRegion(const Slot& slot, const RegionAttachment& region, Renderer* renderer,
                                   const Mat4& transform) const
{
    // The skeleton reader keeps a region whose picture the atlas lacks, so a region without a
    // picture can get here and is passed over.
    if (!region.region || !region.texture)
        return;
    const Color4F& skeletonColor = _skeleton->color;
    const Color4F node(_displayedColor, _displayedOpacity / 255.f);
    // The four colours multiply channel by channel: slot alpha 0.5 and node opacity 128, with the
    // others at 1, give 0.5 * 128 / 255, about 0.25.
    const Color4F tint(skeletonColor.r * slot.color.r * region.color.r * node.r,
                       skeletonColor.g * slot.color.g * region.color.g * node.g,
                       skeletonColor.b * slot.color.b * region.color.b * node.b,
                       skeletonColor.a * slot.color.a * region.color.a * node.a);
    const Color4B tint8(tint);
    if (tint8.a == 0)
        return;

    const AtlasRegion& packed = *region.region;
    QuadTexCoords uv = QuadTexCoords::fromPixelRect(packed.rect, region.texture->getContentSize(), packed.rotated);
    if (packed.rotated) {
        // The atlas turns pictures counter-clockwise, the opposite way to sprite sheets: the
        // picture's corners sit diagonally opposite.
        uv.flipX();
        uv.flipY();
    }
    // Maps the picture from region to bone to skeleton space; the node's transform is then applied
    // on top to reach the world.
    const AffineTransform toSkeleton = slot.getBone().getWorldTransform().after(region.toBone());
    QuadCommand command;
    setQuadCorners(command, transform * Mat4::fromAffine(toSkeleton), region.packedRect(), uv,
                   quadColor(tint8.rgb(), tint8.a, region.texture->hasPremultipliedAlpha()));
    command.texture = region.texture;
    command.blend = blendFor(slot, *region.texture);
    command.programState = _glProgramState;
    command.node = this;
    renderer->drawQuad(command);
}

// Normal slots leave the switch and take the node's own blend function. Of the other modes only
// additive looks at the texture: colours already multiplied by alpha are added as they are, others
// are multiplied by alpha first.
BlendFunc SkeletonAnimation::blendFor(const Slot& slot, const Texture2D& texture) const
{
    const bool premultiplied = texture.hasPremultipliedAlpha();
    switch (slot.getData().blend) {
    case SlotBlendMode::Normal:
        break;
    case SlotBlendMode::Additive:
        return {premultiplied ? gl::ONE : gl::SRC_ALPHA, gl::ONE};
    case SlotBlendMode::Multiply:
        return {gl::DST_COLOR, gl::ONE_MINUS_SRC_ALPHA};
    case SlotBlendMode::Screen:
        return {gl::ONE, gl::ONE_MINUS_SRC_COLOR};
    }
    return _blendFunc;
}

} // namespace engine
