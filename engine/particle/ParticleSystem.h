#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/particle/ParticleConfig.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

// One live particle.
struct ParticleState {
    // Offset from the emitter's origin, in the emitter's units (see PositionType).
    Vec2 position;
    // Where the emitter stood when the particle was born: a world point (FREE), a point of
    // the emitter's parent (RELATIVE), unused (GROUPED).
    Vec2 birthOrigin;
    Color4F color;
    Color4F deltaColor; // per second
    float size = 0.f;
    float deltaSize = 0.f; // per second
    // Degrees, clockwise.
    float rotation = 0.f;
    float deltaRotation = 0.f; // per second
    float timeToLive = 0.f;

    // Gravity mode.
    Vec2 velocity;
    float radialAccel = 0.f;
    float tangentialAccel = 0.f;
    // Radius mode: the point the particle circles (its birth point).
    Vec2 centre;
    float angle = 0.f;            // radians
    float degreesPerSecond = 0.f; // radians per second
    float radius = 0.f;
    float deltaRadius = 0.f; // per second
};

// A particle emitter node: gives birth to particles at a steady rate from a ParticleConfig
// and moves them each frame (its per-frame update, priority 1, so that game updates at the
// default priority have placed the emitter before it emits). It holds a texture and a blend
// function; ParticleSystemQuad draws the particles.
//
// Determinism: every random draw comes from the process-wide generator (engine::Random, libc's
// lrand48), the same one the game's other plain effects use, so seeding it fixes every
// particle; each particle takes its draws in one fixed order whatever its values. Time is the
// dt the scheduler passes, the director's fixed frame time.
//
// Order of one update: existing particles age and move, and those whose time is up are
// dropped; then, while emission runs and is not paused, new particles are born (one full pool
// per lifespan, at most the free slots), born particles first age in the next frame. A
// finite duration ends emission once that much emission time has passed.
class ParticleSystem : public Node {
public:
    // Where particles live when the emitter (or its parents) moves.
    enum class PositionType {
        // Particles stay where they were born in the world: moving the emitter or any
        // ancestor leaves them behind.
        FREE = 0,
        // Particles follow the emitter's parent but not the emitter's own movement.
        RELATIVE = 1,
        // Particles move with the emitter.
        GROUPED = 2,
    };

    ~ParticleSystem() override;

    // An emitter with room for `capacity` particles (held to 0..kMaxParticlesLimit) that
    // emits nothing until it is given a configuration.
    virtual bool initWithTotalParticles(int capacity);
    // From a particle-designer dictionary; `folder` is where its texture file is looked up
    // first (a resource folder, with or without a trailing "/"; empty for the resource root).
    // A missing texture leaves the system without one (it still runs). False only for an
    // empty dictionary.
    virtual bool initWithDictionary(const ValueMap& dictionary, const std::string& folder);
    // From a property-list file; the texture is looked up next to the file. False when the
    // file is missing or not a readable dictionary.
    virtual bool initWithFile(const std::string& plistFile);

    // Replaces the emitter description: the pool is resized to its maxParticles (dropping
    // particles past the new size), the blend function and emission rate follow it. The
    // texture is not changed.
    void setConfig(const ParticleConfig& config);
    const ParticleConfig& getConfig() const { return _config; }

    // --- Running ---------------------------------------------------------------------------
    // Starts emission again from the beginning and drops every live particle.
    void resetSystem();
    // Ends emission; live particles live out their lives.
    void stopSystem();
    // Holds emission (and the duration's clock) while live particles go on moving.
    void pauseEmissions() { _emissionPaused = true; }
    void resumeEmissions() { _emissionPaused = false; }
    bool isEmissionPaused() const { return _emissionPaused; }
    // Whether emission has not ended (by its duration or stopSystem); paused emission counts
    // as active.
    bool isActive() const { return _active; }
    // True once emission has ended and the last particle has died.
    bool isFinished() const { return !_active && _particles.empty(); }

    // When set, the system removes itself from its parent (with clean-up) in the first update
    // after it is finished, i.e. the frame after its last particle died.
    void setAutoRemoveOnFinish(bool value) { _autoRemoveOnFinish = value; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }

    // --- Particles -------------------------------------------------------------------------
    std::size_t getParticleCount() const { return _particles.size(); }
    const std::vector<ParticleState>& getParticles() const { return _particles; }
    int getTotalParticles() const { return _config.maxParticles; }
    void setTotalParticles(int capacity);
    // Particles per second; set from the configuration (maxParticles / life), may be changed.
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float rate);
    // Seconds of emission since the last reset.
    float getElapsed() const { return static_cast<float>(_elapsed); }
    // The centre of a particle in the emitter's space as it stands now (applies the position
    // type to the emitter's and its parents' present transforms).
    Vec2 particleCentre(const ParticleState& particle) const;
    // Maps a particle's birth origin into the emitter's present space.
    Mat4 birthOriginToNodeTransform() const;
    // The centre of a particle given that transform (one transform serves every particle of
    // a frame): its birth origin mapped into the emitter's space, plus its position.
    static Vec2 particleCentre(const ParticleState& particle, const Mat4& birthOriginToNode);

    // --- Look ------------------------------------------------------------------------------
    // A null texture draws every particle as a square of its colour.
    virtual void setTexture(Texture2D* texture) { _texture = texture; }
    Texture2D* getTexture() const { return _texture.get(); }
    // Blend factors as graphics-library integers.
    void setBlendFunc(const BlendFunc& blend) { _config.blend = blend; }
    const BlendFunc& getBlendFunc() const { return _config.blend; }
    // The property-list file the system was made from; empty otherwise.
    const std::string& getPlistFile() const { return _plistFile; }

    void update(float dt) override;

protected:
    ParticleSystem() = default;

    // The texture a description names: its file in `folder`, the file as named, or its
    // embedded picture. Null when none of them gives a picture.
    static RefPtr<Texture2D> loadTexture(const ParticleConfig& config, const std::string& folder);

private:
    void stepParticles(float dt);
    void emit(float dt);
    void addParticle(const Vec2& origin);
    // The emitter's origin in the space FREE or RELATIVE particles keep their birth point in.
    Vec2 currentOrigin() const;

    ParticleConfig _config;
    std::vector<ParticleState> _particles;
    RefPtr<Texture2D> _texture;
    std::string _plistFile;
    PositionType _positionType = PositionType::FREE;
    float _emissionRate = 0.f;
    // Particles owed by emission time not yet turned into whole particles.
    double _emitCredit = 0.0;
    double _elapsed = 0.0;
    bool _active = true;
    bool _emissionPaused = false;
    bool _autoRemoveOnFinish = false;
};

} // namespace engine
