#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Mat4.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/renderer/Texture2D.h"
#include "qenCore/particle/ExtendParticleData.h"
#include "qenCore/particle/ParticleDataExtend.h"
#include "qenCore/particle/ParticleDynamicFrames.h"
#include "qenCore/particle/ParticleEmissionClock.h"
#include "qenCore/particle/ParticleNode.h"
#include "qenCore/particle/ParticleTimeLineChecker.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GLProgramState;
}

namespace cc {

class ParticleRandom;

// An emitter of the particle editor: every property is a time line of its description
// (ExtendParticleData), sampled over the emitter's duration or over each particle's life.
// Particles live packed at the front of fixed parallel arrays; a dead one is replaced by the
// last live one. An emitter may carry sub-emitters (one per particle slot, riding on the
// particle), spawn a group where a particle dies and fire events at moments of its own life
// or of a particle's.
//
// One frame (the per-frame update, priority 1, while the emitter is in a running scene):
// emission (bursts or a continuous rate, capped by the free slots), the emitter's clock with
// its loops and events, ageing and particle events, deaths, then movement and the quads.
// Once it has nothing left to do it stops its update, calls its stopped callback and, when
// the description says so, its finished callback, and leaves its parent.
//
// Random numbers come from a ParticleRandom seeded from the process-wide generator once per
// batch of new particles, so seeding lrand48 fixes every particle.
class ParticleSystemExtend : public CreateSimpleT<ParticleSystemExtend, ParticleNode> {
public:
    using Callback = std::function<void(engine::Node*)>;

    // Action tag of a group spawned where a particle died (or by an event).
    static constexpr int kSpawnedGroupTag = 678;
    // Per-frame update priority of every emitter.
    static constexpr int kUpdatePriority = 1;

    // --- Process-wide values ------------------------------------------------------------------
    // Multiplies every frame's time step.
    static float globleTimeScale_;
    // While set and pauseStepTime_ is below 1, no emitter updates.
    static bool allPause_;
    static int pauseStepTime_;
    // Opacity of the white square every new group shows (0 = none); the particle file's
    // loading sets it to 0.
    static int ParticleDebugShowOpacity;
    // Multiplies the emission amount of every emitter.
    static void setTotalParticleCountFactor(float factor) { totalParticleCountFactor_ = factor; }
    static float getTotalParticleCountFactor() { return totalParticleCountFactor_; }
    // Every emitter currently in a running scene, in the order they entered.
    static const std::vector<ParticleSystemExtend*>& getAllParticleSystems();

    // Called when the emitter has finished and removes itself (remove-on-finish), and when it
    // has stopped for good (its update ends). Either may be empty.
    Callback finishedCallback;
    Callback stoppedCallback;

    ~ParticleSystemExtend() override;

    // An emitter bound to the description stored under `namePath`, or an unbound one (it does
    // nothing) when there is none.
    static ParticleSystemExtend* createWithExtendParticalDataNamePath(const std::string& namePath);
    // An unbound emitter with room for `count` particles.
    static ParticleSystemExtend* createWithTotalParticles(int count);

    bool init() override;
    // Sizes the pool (false for a count outside 0..ParticleDataExtend::kMaxCapacity).
    bool initWithTotalParticles(int count);
    // False when no description has that name path; otherwise binds it: the time lines are
    // attached, the base options refreshed and the system reset.
    bool initWithExtendParticalDataNamePath(const std::string& namePath);
    // Copies the description's mode, blend, pool size, duration, loops, flags and position
    // type, chooses the texture (packed, clip or plain) and resets the system.
    void refreshBaseOptionsFromExtendParticleData();

    // Starts again: the update is scheduled, the path is run again, the clock and counters
    // go back to 0 and every particle vanishes. Sub-emitters are reset and, as no particle
    // carries them yet, paused.
    void resetSystem();
    // Paused, inactive, the clock at its end with every loop done; sub-emitters stop too.
    void stopSystem();
    // A paused emitter adds no particles and fires no emitter events; its particles go on.
    // Both pass the state to every sub-emitter.
    void pauseEmissions();
    void resumeEmissions();
    bool isPaused() const { return _clock.isPaused(); }
    bool isActive() const { return _active; }
    // As a playable: start resets, stop stops.
    void start() { resetSystem(); }
    void stop() { stopSystem(); }

    // Attaches sub-emitters: parts[0] names one under this emitter's name path. A name
    // already attached passes the rest of the parts down to each of its copies; otherwise,
    // when it is the last part and its description exists, one emitter per particle slot is
    // made, with z-order `z`, as children of this one.
    void addParticleSystem(const std::vector<std::string>& parts, int z);
    // The copies attached under `name` (empty when none). The carrier holds them: a copy that
    // finishes and leaves it stays valid here.
    using SubEmitterList = std::vector<engine::RefPtr<ParticleSystemExtend>>;
    const SubEmitterList& getSubEmitters(const std::string& name) const;

    // Sets the program state here and on every sub-emitter; the second form walks down the
    // sub-emitter names parts[index..].
    void setGLProgramState(engine::GLProgramState* state) override;
    void setGLProgramState(const std::vector<std::string>& parts, std::size_t index, engine::GLProgramState* state);

    // --- State ------------------------------------------------------------------------------
    const std::string& getDataNamePath() const { return _dataNamePath; }
    const ExtendParticleData* getExtendParticleData() const { return _data; }
    int getParticleCount() const { return _particleCount; }
    int getTotalParticles() const { return _totalParticles; }
    const ParticleDataExtend& getParticleData() const { return _particles; }
    const ParticleEmissionClock& getClock() const { return _clock; }
    float getElapsed() const { return _clock.getElapsed(); }
    int getLoopsDone() const { return _clock.getLoopsDone(); }
    float getDuration() const { return _duration; }
    int getEmitterMode() const { return _emitterMode; }
    int getPositionType() const { return _positionType; }
    void setPositionType(int type) { _positionType = type; }
    bool isLoopForever() const { return _loopForever; }
    bool isContinuousEmission() const { return _continuous; }
    // The centre of particle `index` in this emitter's space, as it stands now (free
    // particles stay where they were born in the world, relative ones in the parent's space).
    engine::Vec2 particlePositionInNode(int index) const;
    // The same with the mapping of birthSpaceToNodeTransform() computed once for many.
    engine::Vec2 particlePositionInNode(int index, const engine::AffineTransform& birthToNode) const;
    // Maps the space particles are born in (world for free particles, the parent's space for
    // relative ones) to this emitter's space as it stands now; identity for grouped ones.
    engine::Mat4 birthSpaceToNodeTransform() const;

    const engine::Vec2& getSourcePosition() const { return _sourcePosition; }
    void setSourcePosition(const engine::Vec2& position) { _sourcePosition = position; }

    engine::Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(engine::Texture2D* texture) { _texture = texture; }
    // Texture rectangle in texels (origin top-left); empty = the whole texture.
    const engine::Rect& getTextureRect() const { return _textureRect; }
    const engine::BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const engine::BlendFunc& blend) { _blendFunc = blend; }
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }
    void setOpacityModifyRGB(bool value) override { _opacityModifyRGB = value; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool value) { _autoRemoveOnFinish = value; }
    int getSpeedFactor() const { return _speedFactor; }
    void setSpeedFactor(int factor) { _speedFactor = factor; }

    // Written by the carrying emitter when a particle that carries this one is born.
    struct Inherited {
        bool hasDirection = false;
        float angle = 0.f; // radians
        bool hasSpeed = false;
        float speed = 0.f;
        bool hasColor = false;
        engine::Color4F color;
        engine::Color4F colorDelta;
    };
    const Inherited& getInherited() const { return _inherited; }

    using ParticleNode::setScale;
    using ParticleNode::setGLProgramState;
    void setScale(float scale) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setRotation(float degrees) override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    friend class CreateSimpleT<ParticleSystemExtend, ParticleNode>;
    ParticleSystemExtend() = default;

    // Adds `count` particles (nothing while paused).
    void addParticles(int count);

    // The look of particle `index` after it moved this frame; the drawing variant keeps a
    // quad. `frame` is the dynamic-texture frame it shows (-1: the texture rectangle).
    virtual void updateQuadWithParticle(int index, const engine::Vec2& position, int frame);
    // After all quads of a frame were updated (the drawing variant trims its list).
    virtual void postStep() {}

    // Samples time line `type` at the emitter's elapsed time.
    float sampleEmitter(ExtendParticleData::TimeLineType type);
    // Samples time line `type` over particle `index`'s life.
    float sampleParticle(ExtendParticleData::TimeLineType type, int index);
    // A per-particle scale line in percent; a description without it leaves things unscaled.
    float scaleOf(ExtendParticleData::TimeLineType type, int index);
    bool hasLine(ExtendParticleData::TimeLineType type) const { return _checkers[type].getTimeLine() != nullptr; }

    // The packed rectangles dynamic frames play from (null: the clip texture's grid).
    const std::vector<PackedRect>* _packedFrames = nullptr;
    const ParticleDynamicTextrueData* _dynamicTexture = nullptr;
    const ParticleClipTextureData* _clipTexture = nullptr;

private:
    static float totalParticleCountFactor_;

    ParticleEmissionClock::Settings clockSettings() const;
    void emit(float dt);
    void ageParticles(float dt);
    void removeDeadParticles();
    void moveParticles(float dt);
    void finish();
    void spawnDeathGroup(int index);
    void fireEvent(const EventData& event, const engine::Vec2& point);
    void forEachSubEmitter(const std::function<void(ParticleSystemExtend*)>& fn) const;

    // Steps of addParticles for the new particles [first, first + count).
    void startColors(int first, int count, ParticleRandom& random);
    void startSizesAndSpins(int first, int count, ParticleRandom& random);
    void startGravity(int first, int count, ParticleRandom& random);
    void startRadius(int first, int count, ParticleRandom& random);
    void startSubEmitters(int first, int count);

    std::string _dataNamePath;
    const ExtendParticleData* _data = nullptr;
    std::array<ParticleTimeLineChecker, ExtendParticleData::TimeLineTypeCount> _checkers{};

    ParticleDataExtend _particles;
    // Frame number each particle's quad shows (-1: the texture rectangle); packed with them.
    std::vector<int> _frameShown;
    int _particleCount = 0;
    int _totalParticles = 0;
    ParticleEmissionClock _clock;
    bool _active = false;
    bool _transformDirty = false;

    int _emitterMode = 0;
    int _positionType = 0;
    float _duration = 1.f;
    bool _loopForever = true;
    int _loopCount = 1;
    bool _continuous = true;
    bool _separateSize = false;
    bool _rotationFollowsDirection = false;
    bool _autoRemoveOnFinish = false;
    bool _opacityModifyRGB = false;
    int _speedFactor = 1;

    // Sampled at the last emission.
    float _life = 0.f;
    float _lifeVariance = 0.f;
    float _angle = 0.f;
    float _angleVariance = 0.f;

    engine::Vec2 _sourcePosition;
    engine::RefPtr<engine::Texture2D> _texture;
    engine::Rect _textureRect;
    engine::BlendFunc _blendFunc = engine::BlendFunc::alphaPremultiplied();

    std::map<std::string, SubEmitterList> _subEmitters;
    Inherited _inherited;
};

} // namespace cc
