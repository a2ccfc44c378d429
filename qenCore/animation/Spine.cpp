/*
 * Wraps a skeleton node built from the editor's data, which is loaded by name. Playback, skin and
 * lookup calls are forwarded to that child, with track numbers clamped on the way. Slot children
 * live in the skeleton's holders: adding makes a holder on demand, while reading and removing use
 * only holders that already exist.
 */
#include "qenCore/animation/Spine.h"

#include "qenCore/animation/SkeletonAnimation.h"
#include "qenCore/animation/SpineAnimationData.h"
#include "qenCore/data/EditorDataManager.h"

namespace cc {

namespace {

// Negative tracks become 0, so -1 gives 0 and 2 stays 2; a plain cast would turn -1 into a huge
// index.
std::size_t trackIndex(int track)
{
    return static_cast<std::size_t>(track < 0 ? 0 : track);
}

} // namespace

Spine* Spine::create(const std::string& name)
{
    std::shared_ptr<SpineAnimationData> data = EditorDataManager::getInstance().getSpineAnimationDataBy(name);
    if (!data)
        return nullptr;
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithData(data->getSkeletonData());
    if (!skeleton)
        return nullptr;
    Spine* spine = new Spine();
    if (!spine->init()) {
        // autorelease has not been called yet, so the reference from new must be released here.
        spine->release();
        return nullptr;
    }
    spine->autorelease();
    spine->_data = std::move(data);
    // The pointer is not owning: the child list keeps the skeleton alive. The forwarding methods
    // rely on it being set.
    spine->_skeleton = skeleton;
    spine->addChild(skeleton);
    return spine;
}

engine::TrackEntry* Spine::setAnimation(int track, const std::string& name, bool loop)
{
    return _skeleton->setAnimation(trackIndex(track), name, loop);
}

engine::TrackEntry* Spine::addAnimation(int track, const std::string& name, bool loop, float delay)
{
    return _skeleton->addAnimation(trackIndex(track), name, loop, delay);
}

void Spine::clearTrack(int track)
{
    _skeleton->clearTrack(trackIndex(track));
}

void Spine::breakTrack(int track)
{
    // Only the entry now playing changes; queued entries keep their own loop setting, and an empty
    // track is left alone.
    if (engine::TrackEntry* entry = _skeleton->getCurrent(trackIndex(track)))
        entry->setLoop(false);
}

bool Spine::setSkin(const std::string& name)
{
    return _skeleton->setSkin(name);
}

engine::AnimationState* Spine::getState() const
{
    return _skeleton->getState();
}

engine::Skeleton* Spine::getSkeleton() const
{
    return _skeleton->getSkeleton();
}

engine::SkeletalAnimation* Spine::findAnimation(const std::string& name) const
{
    return _skeleton->findAnimation(name);
}

engine::Bone* Spine::findBone(const std::string& name) const
{
    return _skeleton->findBone(name);
}

void Spine::setEndListener(engine::TrackListener listener)
{
    _skeleton->setEndListener(std::move(listener));
}

void Spine::setCompleteListener(engine::TrackListener listener)
{
    _skeleton->setCompleteListener(std::move(listener));
}

void Spine::setTrackCompleteListener(engine::TrackEntry* entry, engine::TrackListener listener)
{
    _skeleton->setTrackCompleteListener(entry, std::move(listener));
}

bool Spine::addSlotChild(const std::string& slotName, engine::Node* node)
{
    // Unlike the lookups below, this creates the holder when the slot exists but has none yet.
    engine::Node* holder = _skeleton->getNodeWithSlot(slotName);
    if (!holder || !node)
        return false;
    holder->addChild(node);
    return true;
}

engine::Node* Spine::getSlotChild(const std::string& slotName) const
{
    engine::Node* holder = _skeleton->findNodeWithSlot(slotName);
    return holder && holder->getChildrenCount() > 0 ? holder->getChildren().front() : nullptr;
}

engine::Node* Spine::shiftSlotChild(const std::string& slotName, bool cleanup)
{
    engine::Node* child = getSlotChild(slotName);
    if (!child)
        return nullptr;
    // The holder may own the last reference, so the child is retained before removal; the
    // autorelease balances that retain later, and the returned pointer stays valid for the caller.
    child->retain();
    child->autorelease();
    child->removeFromParentAndCleanup(cleanup);
    return child;
}

std::vector<engine::Node*> Spine::getSlotChildren(const std::string& slotName) const
{
    engine::Node* holder = _skeleton->findNodeWithSlot(slotName);
    // The list is a copy, so children can be removed while walking it, but it does not retain the
    // nodes.
    return holder ? holder->getChildren() : std::vector<engine::Node*>();
}

void Spine::removeSlotAllChildren(const std::string& slotName)
{
    // The holder itself stays attached, ready for the next addSlotChild.
    if (engine::Node* holder = _skeleton->findNodeWithSlot(slotName))
        holder->removeAllChildren();
}

} // namespace cc
