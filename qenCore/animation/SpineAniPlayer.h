#pragma once

#include "qenCore/animation/BaseAniPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class TrackEntry;
}

namespace cc {

class SkeletonAnimation;
class SpineAnimationData;

// The skeletal player: drives a skeleton node of the engine's skeletal runtime, action i
// being the skeletal animation the side file names at index i (looping unless the state is
// play-once). The skeleton runs on its own per-frame update, which the player holds while
// the parent is hidden and pause-when-parent-hidden is set.
//
// The play-over function is called with the track entry when a play-once animation (or an
// entry whose loop was broken) completes; loops never call it.
class SpineAniPlayer : public BaseAniPlayer {
public:
    // Null when the skeletal data cannot be loaded.
    static SpineAniPlayer* create(int classId, int actionId, int stepId, bool selfUpdate, AniPlayState state,
                                  AniPlayType type);
    static SpineAniPlayer* create(const std::string& fileName, int actionId, int stepId, bool selfUpdate,
                                  AniPlayState state, AniPlayType type);
    static SpineAniPlayer* createWithData(std::shared_ptr<SpineAnimationData> data, int classId, int actionId,
                                          bool selfUpdate, AniPlayState state);

    // The time step the skeleton is advanced by when an action starts.
    static constexpr float kStartStep = 0.016f;

    const std::shared_ptr<SpineAnimationData>& getAnimationData() const { return _data; }
    // The skeleton node; null when the action at creation had no name and none was set since.
    SkeletonAnimation* getSkeletonNode() const { return _skeleton; }

    int getPlayerType() const override { return PlayerTypeSpine; }
    BaseAniPlayer* clone(bool withChildren) const override;
    void reset() override;
    void resetAnimation(const AnimationID& id) override;
    void setPlayState(AniPlayState state, bool restart = true) override;
    void setActionID(int actionId, bool force = false, int track = 0) override;
    int getActionCount() const override;
    void setFlippedX(bool flipped) override;
    void breakTrack(int track) override;
    void setExDuration(int frames) override;
    void setPlayOverFunction(PlayOverFunction function) override;
    void setCustomBlendFunc(const engine::BlendFunc& blend) override;
    void setPlayRate(float rate) override;
    float getPlayRate() const override { return _playRate; }
    void setI18nFunc(I18nFunction function, const std::string& skinName) override;
    engine::Rect getAttackBox() const override;
    engine::Rect getCollisionBox() const override;
    // For every slot showing a bounding box of that name, its vertices placed by the root
    // bone, in the player's space.
    std::vector<Polygon> getCollisionPolygons(const std::string& name) const override;

    void onEnter() override;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    void update(float dt) override;

protected:
    SpineAniPlayer() = default;
    ~SpineAniPlayer() override;

    bool initWithData(std::shared_ptr<SpineAnimationData> data, int classId, int actionId, bool selfUpdate,
                      AniPlayState state);
    // Makes the skeleton node when there is none yet.
    void ensureSkeleton();
    // Starts the named action on `track` and poses the skeleton at once.
    void startAction(int track);
    void installCompleteListener();
    void onComplete(engine::TrackEntry& entry);

    std::shared_ptr<SpineAnimationData> _data;
    SkeletonAnimation* _skeleton = nullptr; // a child of the player
    float _playRate = 1.f;
    bool _skeletonHeld = false;
    I18nFunction _i18nFunction;
    std::string _skinName;
};

} // namespace cc
