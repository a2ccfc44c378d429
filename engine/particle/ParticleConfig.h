#pragma once

#include "engine/base/Value.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>

namespace engine {

// How an emitter moves its particles.
enum class EmitterMode {
    // Particles fly off with a speed and are pulled by gravity and by radial and tangential
    // accelerations.
    GRAVITY = 0,
    // Particles circle the source point while their radius goes from a start to an end value.
    RADIUS = 1,
};

// Everything an emitter needs to give birth to particles: the emitter description of a
// particle-designer property list, as plain data. Angles are in degrees; times in seconds;
// sizes, positions, speeds and accelerations in points (per second, per second squared);
// colours are straight RGBA 0..1. Each "...Var" is the half-width of a uniform spread
// around its value.
struct ParticleConfig {
    // Finish size value that keeps every particle at its start size.
    static constexpr float kStartSizeEqualToEndSize = -1.f;
    // Upper bound of maxParticles honoured from data (a damaged count cannot exhaust memory).
    static constexpr int kMaxParticlesLimit = 100000;

    int maxParticles = 0;
    // Seconds of emission; negative: forever.
    float duration = -1.f;
    EmitterMode mode = EmitterMode::GRAVITY;

    float angle = 0.f, angleVar = 0.f;
    float life = 0.f, lifeVar = 0.f;
    float startSize = 0.f, startSizeVar = 0.f;
    float endSize = kStartSizeEqualToEndSize, endSizeVar = 0.f;
    float startSpin = 0.f, startSpinVar = 0.f;
    float endSpin = 0.f, endSpinVar = 0.f;
    Color4F startColor{1.f, 1.f, 1.f, 1.f};
    Color4F startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F endColor{1.f, 1.f, 1.f, 1.f};
    Color4F endColorVar{0.f, 0.f, 0.f, 0.f};
    // Where particles are born, in the emitter's space, and the spread around it.
    Vec2 sourcePosition;
    Vec2 positionVar;

    struct Gravity {
        Vec2 gravity;
        float speed = 0.f, speedVar = 0.f;
        float radialAccel = 0.f, radialAccelVar = 0.f;
        float tangentialAccel = 0.f, tangentialAccelVar = 0.f;
        // The particle's rotation follows its direction of flight.
        bool rotationIsDir = false;
    } gravity;

    struct Radius {
        float startRadius = 0.f, startRadiusVar = 0.f;
        float endRadius = 0.f, endRadiusVar = 0.f;
        float rotatePerSecond = 0.f, rotatePerSecondVar = 0.f;
    } radius;

    BlendFunc blend = BlendFunc::alphaPremultiplied();
    // The texture file named by the description (relative to the description's folder) and
    // the embedded picture (Base64 of gzip-compressed image bytes); either may be empty.
    std::string textureFileName;
    std::string textureImageData;

    // Particles born per second: one full pool per lifespan; 0 when the lifespan is not
    // positive.
    float emissionRate() const;
};

// Reads the emitter keys of a particle-designer dictionary ("maxParticles", "duration",
// "emitterType", "angle", "particleLifespan", "startParticleSize", "startColorRed",
// "gravityx", "maxRadius", "blendFuncSource", "textureFileName", ... with their "Variance"
// companions). Unknown keys are ignored. A missing or unusable value (a container, empty
// text, an infinity or NaN) leaves the field at its default, which changes nothing: no
// spread, no acceleration, finish values equal to the start values (size, colour, spin,
// radius), emission forever. Other text is read as a number by the Value rules (0 when it is
// no number). maxParticles is held to 0..kMaxParticlesLimit.
ParticleConfig readParticleConfig(const ValueMap& dictionary);

} // namespace engine
