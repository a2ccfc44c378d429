#pragma once

#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "qenCore/animation/AnimationData.h"
#include "qenCore/animation/AnimationID.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GLProgramState;
}

namespace cc {

class RectOutline;

// The interface every animation player offers, and the state both kinds share. A player is
// a scene node that plays one editor animation and reports when a play-once animation ends.
//
// Advancing: a self-updating player advances once each time it is visited for drawing (so a
// headless run must still visit); otherwise it advances when its per-frame update is called,
// which does nothing while the parent is hidden and pause-when-parent-hidden is set. A visit
// by a camera whose flag is not exactly the player's camera mask neither advances nor draws.
//
// The base versions of the operations do nothing and answer 0, false, empty or the
// (-1, -1, -1, -1) rectangle.
class BaseAniPlayer : public engine::Node {
public:
    enum PlayerType : int {
        PlayerTypeNone = 0,
        PlayerTypeClip = 1,
        PlayerTypeSpine = 2,
    };

    // Called when a play-once animation has ended (and on every advance while stopped). The
    // pointer is the player (clip, at the end), null (clip, stopped) or the skeleton's track
    // entry (skeletal).
    using PlayOverFunction = std::function<void(void*)>;
    // The language check: maps an image path to the current language's picture.
    using I18nFunction = std::function<std::string(const std::string& imagePath)>;
    using Polygon = std::vector<engine::Vec2>;

    // A clip player when "ANIMATION/<file>.actor" exists for the animation's file name,
    // otherwise a skeletal player when "ANIMATION/<file>.sp" exists, otherwise null (also
    // when the data cannot be loaded).
    static BaseAniPlayer* create(const AnimationID& id);
    static BaseAniPlayer* create(int classId, int actionId, int stepId, bool selfUpdate, AniPlayState state,
                                 AniPlayType type);
    static BaseAniPlayer* create(const std::string& fileName, int actionId, int stepId, bool selfUpdate,
                                 AniPlayState state, AniPlayType type);
    // The kind such an id would create: 1 clip, 2 skeletal, 0 none.
    static int getPlayerType(const AnimationID& id);
    static int getPlayerTypeByFileName(const std::string& fileName);

    // The rectangle answered for anything missing: (-1, -1, -1, -1).
    static const engine::Rect& noRect();

    // --- The player interface ---
    virtual int getPlayerType() const { return PlayerTypeNone; }
    virtual engine::GLProgramState* getBaseGLProgramState() const { return nullptr; }
    virtual BaseAniPlayer* clone(bool /*withChildren*/) const { return nullptr; }
    virtual void reset() {}
    virtual void resetAnimation(const AnimationID& /*id*/) {}
    virtual void setPlayState(AniPlayState state, bool restart = true);
    virtual void setPlayType(AniPlayType type, bool restart = true);
    virtual void autoSetSequenceID() {}
    virtual void setActionID(int /*actionId*/, bool /*force*/ = false, int /*track*/ = 0) {}
    virtual int getActionCount() const { return 0; }
    // Steps of the current action, or of action `actionId`.
    virtual int getSequenceCount() const { return 0; }
    virtual int getSequenceCount(int /*actionId*/) const { return 0; }
    virtual void setSequenceID(int /*stepId*/) {}
    virtual int getSuitChangeID(int /*image*/) const { return -1; }
    virtual void setSuitChange(int /*image*/, int /*suit*/) {}
    virtual void clearSuitChangeData() {}
    virtual void setFlippedX(bool flipped) { _flippedX = flipped; }
    virtual void breakTrack(int /*track*/) {}
    virtual void setEnablePlaySound(bool enabled) { _soundEnabled = enabled; }
    virtual void setSelfUpdate(bool selfUpdate) { _selfUpdate = selfUpdate; }
    virtual bool isKeyFrameDataNeedToDeal() const { return false; }
    virtual int getKeyFrameBaseData(AnimationData::KeyFrameBaseType /*type*/) const { return 0; }
    virtual int getKeyFrameBaseData(int /*action*/, int /*step*/, AnimationData::KeyFrameBaseType /*type*/) const
    {
        return 0;
    }
    virtual int getKeyFrameCustomData(int /*key*/) const { return 0; }
    virtual int getKeyFrameCustomData(int /*action*/, int /*step*/, int /*key*/) const { return 0; }
    virtual engine::Rect getKeyFrameCustomZoneData(int /*key*/) const { return noRect(); }
    virtual engine::Rect getKeyFrameCustomZoneData(int /*action*/, int /*step*/, int /*key*/) const { return noRect(); }
    virtual bool isKeyFrameBaseDataExist(AnimationData::KeyFrameBaseType /*type*/) const { return false; }
    virtual bool isKeyFrameCustomDataExist(int /*key*/) const { return false; }
    virtual bool isKeyFrameCustomZoneDataExist(int /*key*/) const { return false; }
    virtual bool isKeyFrameBaseDataExist(int /*action*/, int /*step*/, AnimationData::KeyFrameBaseType /*type*/) const
    {
        return false;
    }
    virtual bool isKeyFrameCustomDataExist(int /*action*/, int /*step*/, int /*key*/) const { return false; }
    virtual bool isKeyFrameCustomZoneDataExist(int /*action*/, int /*step*/, int /*key*/) const { return false; }
    virtual engine::Rect getAttackBox() const { return noRect(); }
    virtual engine::Rect getCollisionBox() const { return noRect(); }
    // Ticks added to the current step only (clip), or drawn frames the skeleton holds still.
    virtual void setExDuration(int duration) { _exDuration = duration; }
    // Outlines the collision and attack boxes of the current step.
    virtual void setShowColAtkBoxRect(bool show);
    // Outlines the custom zone of `key` in `color`.
    virtual void setShowCustomZoneBox(int key, bool show, const engine::Color4F& color);
    virtual void setPlayOverFunction(PlayOverFunction function) { _playOverFunction = std::move(function); }
    virtual void setCustomBlendFunc(const engine::BlendFunc& blend);
    virtual void setPlayRate(float rate) { _tickIncrement = rate; }
    virtual float getPlayRate() const { return _tickIncrement; }
    // Clip player: image paths pass through the function; skeletal player: the skin of that
    // name is shown when the name is not empty.
    virtual void setI18nFunc(I18nFunction /*function*/, const std::string& /*skinName*/) {}
    virtual std::vector<Polygon> getCollisionPolygons(const std::string& /*name*/) const { return {}; }

    // --- Common state ---
    bool isSelfUpdate() const { return _selfUpdate; }
    bool isFlippedX() const { return _flippedX; }
    bool isPlaySoundEnabled() const { return _soundEnabled; }
    int getClassID() const { return _classId; }
    int getActionID() const { return _actionId; }
    int getHomeActionID() const { return _homeActionId; }
    int getSequenceID() const { return _stepId; }
    float getTickCounter() const { return _tickCounter; }
    int getExDuration() const { return _exDuration; }
    bool isPlayOver() const { return _playOver; }
    bool isDirty() const { return _dirty; }
    AniPlayState getPlayState() const { return _playState; }
    AniPlayType getPlayType() const { return _playType; }
    bool hasCustomBlend() const { return _useCustomBlend; }
    const engine::BlendFunc& getCustomBlendFunc() const { return _customBlend; }
    // How many times the player has advanced.
    unsigned int getAdvanceCount() const { return _advanceCount; }
    void setPauseWhenParentHidden(bool pause) { _pauseWhenParentHidden = pause; }
    bool isPauseWhenParentHidden() const { return _pauseWhenParentHidden; }
    // True when pause-when-parent-hidden is set and the parent is hidden.
    bool isPausedByParent() const;
    bool isShowingBoxes() const { return _showBoxes; }

    // One advance: rebuild the look when dirty, advance the timeline, move the debug boxes.
    void advance();

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    void update(float dt) override;

protected:
    BaseAniPlayer() = default;
    ~BaseAniPlayer() override;

    // The steps of one advance, for the concrete players.
    virtual void rebuildIfDirty() {}
    virtual void advanceTimeline() {}
    // The rectangles the debug outlines show now, in the player's space.
    virtual engine::Rect debugCollisionBox() const { return getCollisionBox(); }
    virtual engine::Rect debugAttackBox() const { return getAttackBox(); }
    virtual engine::Rect debugZone(int key) const { return getKeyFrameCustomZoneData(key); }
    void updateDebugBoxes();
    // Calls the play-over function, keeping the player alive meanwhile.
    void callPlayOver(void* what);

    bool _selfUpdate = true;
    bool _flippedX = false;
    bool _soundEnabled = true;
    int _classId = -1;
    int _actionId = 0;
    int _homeActionId = 0;
    int _stepId = 0;
    float _tickCounter = 0.f;
    float _tickIncrement = 1.f;
    int _exDuration = 0;
    bool _playOver = false;
    bool _dirty = true;
    AniPlayState _playState = AniPlayLoop;
    AniPlayType _playType = AniPlayForward;
    std::map<int, int> _suitChanges;
    bool _showBoxes = false;
    PlayOverFunction _playOverFunction;
    bool _useCustomBlend = false;
    engine::BlendFunc _customBlend;
    bool _pauseWhenParentHidden = false;
    unsigned int _advanceCount = 0;

private:
    struct ZoneOutline {
        int key;
        engine::Color4F color;
        RectOutline* node;
    };
    RectOutline* _collisionOutline = nullptr;
    RectOutline* _attackOutline = nullptr;
    std::vector<ZoneOutline> _zoneOutlines;
};

} // namespace cc
