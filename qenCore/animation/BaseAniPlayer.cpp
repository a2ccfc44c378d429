/*
 * Picks the kind of player from the animation files that exist, and drives the advance cycle the
 * concrete players plug into. Control enters through visit for self-updating players or through
 * update for the others, and both lead to advance, which runs the virtual steps rebuildIfDirty and
 * advanceTimeline in that order. The setters mostly record state and raise _dirty, so their effect
 * on the picture waits for the next advance. Debug outlines are child nodes, moved at the end of
 * each advance.
 */
#include "qenCore/animation/BaseAniPlayer.h"

#include "engine/2d/Camera.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "qenCore/animation/ClipAniPlayer.h"
#include "qenCore/animation/RectOutline.h"
#include "qenCore/animation/SpineAniPlayer.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/scene/SceneCommonDataManager.h"

#include <algorithm>

namespace cc {

namespace {

// The editor's boxes grow downwards; the player's space grows upwards.
engine::Rect toPlayerSpace(const engine::Rect& box)
{
    // The box's lower edge becomes the origin: y = 10 with height 30 ends at 40 in editor space,
    // so the result starts at -40 and reaches up to -10.
    return engine::Rect(box.origin.x, -(box.origin.y + box.size.height), box.size.width, box.size.height);
}

constexpr engine::Color4F kCollisionColor(0.f, 1.f, 0.f, 1.f);
constexpr engine::Color4F kAttackColor(1.f, 0.f, 0.f, 1.f);

} // namespace

const engine::Rect& BaseAniPlayer::noRect()
{
    // A function-local static is built on first use, so callers can hold the reference without
    // depending on start-up order.
    static const engine::Rect rect = AnimationData::noRect();
    return rect;
}

BaseAniPlayer::~BaseAniPlayer() = default;

int BaseAniPlayer::getPlayerTypeByFileName(const std::string& fileName)
{
    const GlobleConfig& config = GlobleConfig::getInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The clip test comes first and so decides for a name that has both files; the create
    // overloads and getPlayerType share this rule.
    if (files->isFileExist(config.getAnimationDataPath(fileName)))
        return PlayerTypeClip;
    if (files->isFileExist(config.getSpineAnimationDataPath(fileName)))
        return PlayerTypeSpine;
    return PlayerTypeNone;
}

int BaseAniPlayer::getPlayerType(const AnimationID& id)
{
    return getPlayerTypeByFileName(SceneCommonDataManager::getInstance().getAniFileNameByClassID(id.classId));
}

BaseAniPlayer* BaseAniPlayer::create(const AnimationID& id)
{
    return create(id.classId, id.actionId, id.stepId, id.selfUpdate, id.playState, id.playType);
}

BaseAniPlayer* BaseAniPlayer::create(int classId, int actionId, int stepId, bool selfUpdate, AniPlayState state,
                                     AniPlayType type)
{
    // The name serves just to choose the kind. The class id itself is passed on, and the concrete
    // player looks up its data from that.
    const std::string fileName = SceneCommonDataManager::getInstance().getAniFileNameByClassID(classId);
    switch (getPlayerTypeByFileName(fileName)) {
    case PlayerTypeClip:
        return ClipAniPlayer::create(classId, actionId, stepId, selfUpdate, state, type);
    case PlayerTypeSpine:
        return SpineAniPlayer::create(classId, actionId, stepId, selfUpdate, state, type);
    default:
        return nullptr;
    }
}

BaseAniPlayer* BaseAniPlayer::create(const std::string& fileName, int actionId, int stepId, bool selfUpdate,
                                     AniPlayState state, AniPlayType type)
{
    switch (getPlayerTypeByFileName(fileName)) {
    case PlayerTypeClip:
        return ClipAniPlayer::create(fileName, actionId, stepId, selfUpdate, state, type);
    case PlayerTypeSpine:
        return SpineAniPlayer::create(fileName, actionId, stepId, selfUpdate, state, type);
    default:
        return nullptr;
    }
}

void BaseAniPlayer::setPlayState(AniPlayState state, bool restart)
{
    _playState = state;
    _dirty = true;
    // Clearing the flag lets a finished play-once animation report its end again, even when
    // restart is false and the step is kept.
    _playOver = false;
    if (restart)
        autoSetSequenceID();
}

void BaseAniPlayer::setPlayType(AniPlayType type, bool restart)
{
    // Must be stored before autoSetSequenceID runs, because the clip player picks its first or
    // last step from the direction.
    _playType = type;
    _dirty = true;
    _playOver = false;
    if (restart)
        autoSetSequenceID();
}

void BaseAniPlayer::setCustomBlendFunc(const engine::BlendFunc& blend)
{
    _useCustomBlend = true;
    _customBlend = blend;
    _dirty = true;
}

bool BaseAniPlayer::isPausedByParent() const
{
    return _pauseWhenParentHidden && _parent && !_parent->isVisible();
}

void BaseAniPlayer::advance()
{
    engine::RefPtr<BaseAniPlayer> keepAlive(this); // the play-over function may remove the player
    // Rebuilding comes before the timeline, so a step is put on show before its ticks are counted;
    // a step change made by advanceTimeline is built on the next advance.
    rebuildIfDirty();
    advanceTimeline();
    updateDebugBoxes();
    ++_advanceCount;
}

void BaseAniPlayer::callPlayOver(void* what)
{
    // Calling an empty std::function would throw, so a player without a listener returns here.
    if (!_playOverFunction)
        return;
    // A copy: the function may replace itself.
    const PlayOverFunction function = _playOverFunction;
    function(what);
}

void BaseAniPlayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags)
{
    const engine::Camera* camera = engine::Camera::getVisitingCamera();
    // This is an equality test, not a bit test: a mask of 3 matches neither a camera with flag 1
    // nor one with flag 2. It stands before advance so that visits by other cameras do not speed
    // up a self-updating player.
    if (camera && static_cast<unsigned short>(camera->getCameraFlag()) != _cameraMask)
        return;
    // A hidden self-updating player leaves before advance, so its timeline stands still until it
    // is shown again.
    if (!_visible)
        return;
    if (_selfUpdate)
        advance();
    Node::visit(renderer, parentTransform, parentFlags);
}

void BaseAniPlayer::update(float)
{
    // The elapsed time is ignored: one call is one advance, whatever the frame length.
    if (_selfUpdate || isPausedByParent())
        return;
    advance();
}

void BaseAniPlayer::setShowColAtkBoxRect(bool show)
{
    _showBoxes = show;
    // Both outlines are made together on first show, so testing one pointer covers the pair. Later
    // calls just toggle their visibility.
    if (show && !_collisionOutline) {
        _collisionOutline = RectOutline::create(kCollisionColor);
        _attackOutline = RectOutline::create(kAttackColor);
        addChild(_collisionOutline, 10000);
        addChild(_attackOutline, 10001);
    }
    if (_collisionOutline) {
        _collisionOutline->setVisible(show);
        _attackOutline->setVisible(show);
    }
    updateDebugBoxes();
}

void BaseAniPlayer::setShowCustomZoneBox(int key, bool show, const engine::Color4F& color)
{
    auto found = std::find_if(_zoneOutlines.begin(), _zoneOutlines.end(),
                              [key](const ZoneOutline& zone) { return zone.key == key; });
    if (!show) {
        if (found != _zoneOutlines.end()) {
            // The list holds plain pointers, so the entry must go along with the node;
            // updateDebugBoxes would otherwise reach a removed outline.
            found->node->removeFromParent();
            _zoneOutlines.erase(found);
        }
        return;
    }
    if (found == _zoneOutlines.end()) {
        RectOutline* outline = RectOutline::create(color);
        addChild(outline, 10002);
        _zoneOutlines.push_back({key, color, outline});
    } else {
        found->color = color;
        found->node->setLineColor(color);
    }
    updateDebugBoxes();
}

void BaseAniPlayer::updateDebugBoxes()
{
    // Hidden box outlines are skipped, while zone entries need no such test because hiding a zone
    // erases its entry.
    if (_collisionOutline && _showBoxes) {
        _collisionOutline->setRect(toPlayerSpace(debugCollisionBox()));
        _attackOutline->setRect(toPlayerSpace(debugAttackBox()));
    }
    for (const ZoneOutline& zone : _zoneOutlines)
        zone.node->setRect(toPlayerSpace(debugZone(zone.key)));
}

} // namespace cc
