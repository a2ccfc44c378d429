/*
 * Plays the actions of one skeletal animation through a child skeleton node, made only once an
 * action with a name is chosen. Creation, action changes and data swaps all lead to
 * ensureSkeleton, which builds the node and copies the stored settings to it, and then to
 * startAction, which takes the loop mode from the play state. Setters therefore store their value
 * first and touch the skeleton only if it exists. The skeleton advances by its own update; this
 * player's update only holds or releases it, and visit freezes it through the time scale. The end
 * of a play returns through the complete listener to onComplete.
 */
#include "qenCore/animation/SpineAniPlayer.h"

#include "engine/base/RefPtr.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Slot.h"
#include "qenCore/animation/SkeletonAnimation.h"
#include "qenCore/animation/SpineAnimationData.h"
#include "qenCore/data/EditorDataManager.h"
#include "qenCore/scene/SceneCommonDataManager.h"
#include "qenCore/tools/Tools.h"

#include <utility>

namespace cc {

SpineAniPlayer::~SpineAniPlayer() = default;

SpineAniPlayer* SpineAniPlayer::create(int classId, int actionId, int, bool selfUpdate, AniPlayState state, AniPlayType)
{
    return createWithData(EditorDataManager::getInstance().getSpineAnimationDataBy(classId), classId, actionId,
                          selfUpdate, state);
}

SpineAniPlayer* SpineAniPlayer::create(const std::string& fileName, int actionId, int, bool selfUpdate,
                                       AniPlayState state, AniPlayType)
{
    std::shared_ptr<SpineAnimationData> data = EditorDataManager::getInstance().getSpineAnimationDataBy(fileName);
    if (!data)
        return nullptr;
    const int classId = SceneCommonDataManager::getInstance().getClassIDByAniFileName(fileName);
    return createWithData(std::move(data), classId, actionId, selfUpdate, state);
}

SpineAniPlayer* SpineAniPlayer::createWithData(std::shared_ptr<SpineAnimationData> data, int classId, int actionId,
                                               bool selfUpdate, AniPlayState state)
{
    if (!data)
        return nullptr;
    SpineAniPlayer* player = new SpineAniPlayer();
    // On failure the player is deleted directly, which is correct only because it has not yet been
    // handed to the autorelease pool. After autorelease() a caller that wants to keep it must
    // retain it or add it to a parent.
    if (!player->initWithData(std::move(data), classId, actionId, selfUpdate, state)) {
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

bool SpineAniPlayer::initWithData(std::shared_ptr<SpineAnimationData> data, int classId, int actionId, bool selfUpdate,
                                  AniPlayState state)
{
    if (!data || !Node::init())
        return false;
    _data = std::move(data);
    _classId = classId;
    _actionId = actionId;
    _homeActionId = actionId;
    _playState = state;
    // An index without a name is not a failure: the player is created without a skeleton, and a
    // later setActionID with a named action makes one.
    if (!_data->getActionNameByIndex(actionId).empty()) {
        ensureSkeleton();
        startAction(0);
    }
    setSelfUpdate(selfUpdate);
    return true;
}

void SpineAniPlayer::ensureSkeleton()
{
    if (_skeleton)
        return;
    // If this returns null, _skeleton stays null and the next named action tries again.
    _skeleton = SkeletonAnimation::createWithData(_data->getSkeletonData());
    if (!_skeleton)
        return;
    _skeleton->setCascadeColorAndOpacityEnabled(true);
    // A fresh node knows nothing of what was set on the player before it existed, so rate, flip,
    // blend and skin are replayed here. A new setting that must survive a data swap needs a line
    // here too.
    _skeleton->setTimeScale(_playRate);
    _skeleton->setFlippedX(_flippedX);
    if (_useCustomBlend)
        _skeleton->setBlendFunc(_customBlend);
    if (!_skinName.empty())
        _skeleton->setSkin(_skinName);
    installCompleteListener();
    // _skeleton is a plain pointer, so being in the child list is what keeps the node alive.
    addChild(_skeleton);
    _skeleton->setPosition(engine::Vec2(0.f, 0.f));
}

void SpineAniPlayer::startAction(int track)
{
    const std::string& name = _data->getActionNameByIndex(_actionId);
    if (!_skeleton || name.empty())
        return;
    // A negative track is played on track 0. The loop flag is fixed here, when the entry starts,
    // so a later change of _playState has no effect until the action is started again.
    _skeleton->setAnimation(static_cast<std::size_t>(track < 0 ? 0 : track), name, _playState != AniPlayOnce);
    // Pose at once, then a first small step, so the skeleton never shows its set-up pose.
    _skeleton->update(0.f);
    _skeleton->update(kStartStep);
}

void SpineAniPlayer::installCompleteListener()
{
    if (!_skeleton)
        return;
    // The listener belongs to the skeleton, a child of this player: it never outlives it.
    _skeleton->setCompleteListener([this](engine::TrackEntry& entry) { onComplete(entry); });
}

void SpineAniPlayer::onComplete(engine::TrackEntry& entry)
{
    // A looping entry completes at every loop: only the end of a play counts.
    if (entry.getLoop())
        return;
    // The play-over function may drop the last outside reference to this player; the extra one
    // keeps it alive until the call has returned.
    engine::RefPtr<SpineAniPlayer> keepAlive(this);
    // Set before the call, because the function may start another action, which clears the flag
    // again; setting it afterwards would mark the new play as over.
    _playOver = true;
    callPlayOver(&entry);
}

void SpineAniPlayer::setActionID(int actionId, bool force, int track)
{
    // Choosing the running action again without force lets it play on instead of jumping back to
    // its start.
    if (!force && actionId == _actionId)
        return;
    _actionId = actionId;
    // The home action follows each change made here, so reset() restarts the action chosen last,
    // not the one given at creation.
    _homeActionId = actionId;
    _playOver = false;
    // With no name at this index the ids have already changed, but an existing skeleton keeps
    // playing its earlier animation and the content size stays as it was.
    if (_data->getActionNameByIndex(actionId).empty())
        return;
    ensureSkeleton();
    startAction(track);
    const engine::Rect box = _data->getCollisionBox(actionId);
    setContentSize(box.size);
    if (_skeleton)
        _skeleton->setContentSize(box.size);
}

void SpineAniPlayer::setPlayState(AniPlayState state, bool)
{
    _playState = state;
    _playOver = false;
    // The id is unchanged, so force is needed to get past the equality test and start a new entry
    // with the loop flag of the new state.
    setActionID(_actionId, true);
}

void SpineAniPlayer::reset()
{
    setActionID(_homeActionId, true);
}

void SpineAniPlayer::resetAnimation(const AnimationID& id)
{
    std::shared_ptr<SpineAnimationData> data = EditorDataManager::getInstance().getSpineAnimationDataBy(id.classId);
    // This compares pointers: the same shared data means the existing skeleton still fits, so the
    // switch happens at once and needs no queued step.
    if (data == _data) {
        _classId = id.classId;
        _playState = id.playState;
        setActionID(id.actionId, true);
        setSelfUpdate(id.selfUpdate);
        return;
    }
    // When no data is found for the class id, the player is left exactly as it was.
    if (!data)
        return;
    // The old skeleton stays until the current update and drawing pass are over.
    if (_skeleton)
        _skeleton->setVisible(false);
    engine::RefPtr<SpineAniPlayer> self(this);
    // The captured reference keeps the player alive until the queued function runs, even if it
    // leaves the scene before then. Until that moment the ids and _data still describe the old
    // animation.
    Tools::pushFunctionToMainThread([self, data, id]() {
        // The member is read again here because the skeleton may have been made after the function
        // was queued. Clearing the pointer is essential: ensureSkeleton returns early when it is
        // set, and the new data would never get a node.
        if (self->_skeleton) {
            self->_skeleton->removeFromParent();
            self->_skeleton = nullptr;
        }
        self->_data = data;
        self->_classId = id.classId;
        self->_actionId = id.actionId;
        self->_homeActionId = id.actionId;
        self->_playState = id.playState;
        self->_playOver = false;
        if (!data->getActionNameByIndex(id.actionId).empty()) {
            self->ensureSkeleton();
            self->startAction(0);
        }
        self->setSelfUpdate(id.selfUpdate);
    });
}

BaseAniPlayer* SpineAniPlayer::clone(bool) const
{
    // The copy shares the loaded data but gets its own skeleton, and plays the current action from
    // its start.
    SpineAniPlayer* copy = createWithData(_data, _classId, _actionId, _selfUpdate, _playState);
    if (!copy)
        return nullptr;
    copy->setFlippedX(_flippedX);
    copy->setPlayRate(_playRate);
    copy->setRotation(getRotation());
    copy->setScale(getScaleX(), getScaleY());
    return copy;
}

int SpineAniPlayer::getActionCount() const
{
    return _data->getActionCount();
}

void SpineAniPlayer::setFlippedX(bool flipped)
{
    _flippedX = flipped;
    if (_skeleton)
        _skeleton->setFlippedX(flipped);
}

void SpineAniPlayer::breakTrack(int track)
{
    if (!_skeleton || track < 0)
        return;
    // With the loop flag cleared, onComplete no longer ignores the entry's next completion, so
    // breaking a loop leads to the play-over call.
    if (engine::TrackEntry* entry = _skeleton->getCurrent(static_cast<std::size_t>(track)))
        entry->setLoop(false);
}

void SpineAniPlayer::setExDuration(int frames)
{
    _exDuration = frames;
}

void SpineAniPlayer::setPlayOverFunction(PlayOverFunction function)
{
    _playOverFunction = std::move(function);
    installCompleteListener();
}

void SpineAniPlayer::setCustomBlendFunc(const engine::BlendFunc& blend)
{
    _useCustomBlend = true;
    _customBlend = blend;
    if (_skeleton)
        _skeleton->setBlendFunc(blend);
}

void SpineAniPlayer::setPlayRate(float rate)
{
    _playRate = rate;
    if (_skeleton)
        _skeleton->setTimeScale(rate);
}

void SpineAniPlayer::setI18nFunc(I18nFunction function, const std::string& skinName)
{
    _i18nFunction = std::move(function);
    // An empty name replaces only the function; the skin chosen earlier stays.
    if (skinName.empty())
        return;
    _skinName = skinName;
    if (_skeleton)
        _skeleton->setSkin(skinName);
}

engine::Rect SpineAniPlayer::getAttackBox() const
{
    return _data->getAttackBox(_actionId);
}

engine::Rect SpineAniPlayer::getCollisionBox() const
{
    return _data->getCollisionBox(_actionId);
}

std::vector<BaseAniPlayer::Polygon> SpineAniPlayer::getCollisionPolygons(const std::string& name) const
{
    std::vector<Polygon> polygons;
    if (!_skeleton)
        return polygons;
    engine::Skeleton& skeleton = *_skeleton->getSkeleton();
    const engine::Bone* root = skeleton.getRootBone();
    if (!root)
        return polygons;
    for (const engine::Slot& slot : skeleton.getSlots()) {
        const engine::Attachment* attachment = slot.getAttachment();
        // The type test also makes the cast below valid, so it has to stay ahead of it.
        if (!attachment || attachment->getType() != engine::AttachmentType::BoundingBox || attachment->getName() != name)
            continue;
        const auto& box = static_cast<const engine::BoundingBoxAttachment&>(*attachment);
        Polygon polygon;
        if (box.weighted) {
            polygon = box.computeWorldVertices(skeleton, slot);
        } else {
            // Vertices are stored as x, y pairs, so six numbers give three points; the i + 1 bound
            // drops an unpaired last number. Unweighted boxes are placed by the root bone, not by
            // the bone of their slot.
            for (std::size_t i = 0; i + 1 < box.vertices.size(); i += 2)
                polygon.push_back(root->localToWorld(engine::Vec2(box.vertices[i], box.vertices[i + 1])));
        }
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

void SpineAniPlayer::onEnter()
{
    BaseAniPlayer::onEnter();
    scheduleUpdate();
}

void SpineAniPlayer::update(float)
{
    if (!_skeleton)
        return;
    const bool hold = isPausedByParent();
    // Acts only when the hold state changes, so the skeleton is not scheduled or unscheduled again
    // on each frame.
    if (hold == _skeletonHeld)
        return;
    _skeletonHeld = hold;
    if (hold)
        _skeleton->unscheduleUpdate();
    else
        _skeleton->scheduleUpdate();
}

void SpineAniPlayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags)
{
    if (_skeleton && _visible) {
        // The hold counts visits while visible, not seconds. With _exDuration at 2, two visits set
        // the time scale to 0 and the third restores _playRate. Each visible visit writes the time
        // scale, so a value set directly on the skeleton does not last; use setPlayRate.
        if (_exDuration >= 1) {
            --_exDuration;
            _skeleton->setTimeScale(0.f);
        } else {
            _skeleton->setTimeScale(_playRate);
        }
    }
    BaseAniPlayer::visit(renderer, parentTransform, parentFlags);
}

} // namespace cc
