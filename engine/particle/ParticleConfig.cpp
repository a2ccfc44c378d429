/*
 * Turns a dictionary of loosely typed values into a ParticleConfig. Each number passes through
 * numberOr, which replaces anything unusable by a fallback, so one bad entry does not spoil the
 * rest. Finish values use the start value already read as their fallback, which makes the order of
 * the assignments matter. Ranges are enforced here just for the particle count and the blend
 * factors.
 */
#include "engine/particle/ParticleConfig.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The number under `key`, or `fallback` when the key is missing or its value is not a usable
// number (a container, empty text, an infinity or NaN).
float numberOr(const ValueMap& map, const char* key, float fallback)
{
    const auto it = map.find(key);
    if (it == map.end())
        return fallback;
    const Value& value = it->second;
    // Containers are turned away before asDouble is asked for a number.
    if (!value.isNumber() && !value.isString() && !value.isBool())
        return fallback;
    // Blank text counts as missing and gets the fallback; other text goes on to the conversion.
    if (value.isString() && value.asString().find_first_not_of(" \t\r\n") == std::string::npos)
        return fallback;
    const double number = value.asDouble();
    // The limit lies just below the largest float, about 3.4e38, so the narrowing cast cannot
    // produce an infinity.
    if (!std::isfinite(number) || std::fabs(number) > 3.0e38)
        return fallback;
    return static_cast<float>(number);
}

// The first of two spellings a key is known by.
float numberOr(const ValueMap& map, const char* key, const char* otherKey, float fallback)
{
    // The inner call supplies the fallback of the outer one, so `key` wins when both spellings
    // hold usable numbers.
    return numberOr(map, key, numberOr(map, otherKey, fallback));
}

// Text is taken only from string values; a number under the key is not converted and gives an
// empty string, as a missing key does.
std::string textOr(const ValueMap& map, const char* key)
{
    const auto it = map.find(key);
    return it != map.end() && it->second.isString() ? it->second.asString() : std::string();
}

// "<prefix>Red", "<prefix>Green", "<prefix>Blue", "<prefix>Alpha".
Color4F colorOr(const ValueMap& map, const std::string& prefix, const Color4F& fallback)
{
    return {numberOr(map, (prefix + "Red").c_str(), fallback.r), numberOr(map, (prefix + "Green").c_str(), fallback.g),
            numberOr(map, (prefix + "Blue").c_str(), fallback.b), numberOr(map, (prefix + "Alpha").c_str(), fallback.a)};
}

int blendFactorOr(const ValueMap& map, const char* key, int fallback)
{
    const float factor = numberOr(map, key, static_cast<float>(fallback));
    // Checked before the cast, because converting a float outside the range of int is undefined. A
    // factor out of range gives the fallback, not the nearest limit.
    return factor >= 0.f && factor <= 65535.f ? static_cast<int>(factor) : fallback;
}

} // namespace

float ParticleConfig::emissionRate() const
{
    // 100 particles with a lifespan of 2 seconds give 50 births per second, which keeps the pool
    // about full.
    return life > 0.f ? static_cast<float>(maxParticles) / life : 0.f;
}

ParticleConfig readParticleConfig(const ValueMap& dictionary)
{
    const ValueMap& d = dictionary;
    ParticleConfig c;
    const float maxParticles = numberOr(d, "maxParticles", 0.f);
    // Clamped while still a float, so a huge count is cut to the limit before the cast to int; a
    // fraction is dropped, 2.7 becoming 2.
    c.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.f, static_cast<float>(ParticleConfig::kMaxParticlesLimit)));
    c.duration = numberOr(d, "duration", c.duration);
    // Only exactly 1 selects the radius mode; every other number means gravity.
    c.mode = numberOr(d, "emitterType", 0.f) == 1.f ? EmitterMode::RADIUS : EmitterMode::GRAVITY;

    c.angle = numberOr(d, "angle", 0.f);
    c.angleVar = numberOr(d, "angleVariance", 0.f);
    c.life = numberOr(d, "particleLifespan", 0.f);
    c.lifeVar = numberOr(d, "particleLifespanVariance", 0.f);
    c.startSize = numberOr(d, "startParticleSize", 0.f);
    c.startSizeVar = numberOr(d, "startParticleSizeVariance", 0.f);
    // Falls back to the marker value and not to startSize, so that each particle keeps its own
    // randomly spread start size.
    c.endSize = numberOr(d, "finishParticleSize", ParticleConfig::kStartSizeEqualToEndSize);
    c.endSizeVar = numberOr(d, "finishParticleSizeVariance", 0.f);
    c.startSpin = numberOr(d, "rotationStart", 0.f);
    c.startSpinVar = numberOr(d, "rotationStartVariance", 0.f);
    // startSpin has to be read before this line, as it is the fallback.
    c.endSpin = numberOr(d, "rotationEnd", c.startSpin);
    c.endSpinVar = numberOr(d, "rotationEndVariance", 0.f);

    c.startColor = colorOr(d, "startColor", c.startColor);
    c.startColorVar = colorOr(d, "startColorVariance", c.startColorVar);
    // The fallback works per component: if only finishColorAlpha is given, red, green and blue
    // stay those of the start colour.
    c.endColor = colorOr(d, "finishColor", c.startColor);
    c.endColorVar = colorOr(d, "finishColorVariance", c.endColorVar);

    c.sourcePosition = Vec2(numberOr(d, "sourcePositionx", 0.f), numberOr(d, "sourcePositiony", 0.f));
    c.positionVar = Vec2(numberOr(d, "sourcePositionVariancex", 0.f), numberOr(d, "sourcePositionVariancey", 0.f));

    c.gravity.gravity = Vec2(numberOr(d, "gravityx", 0.f), numberOr(d, "gravityy", 0.f));
    c.gravity.speed = numberOr(d, "speed", 0.f);
    c.gravity.speedVar = numberOr(d, "speedVariance", 0.f);
    c.gravity.radialAccel = numberOr(d, "radialAcceleration", 0.f);
    c.gravity.radialAccelVar = numberOr(d, "radialAccelVariance", "radialAccelerationVariance", 0.f);
    c.gravity.tangentialAccel = numberOr(d, "tangentialAcceleration", 0.f);
    c.gravity.tangentialAccelVar = numberOr(d, "tangentialAccelVariance", "tangentialAccelerationVariance", 0.f);
    c.gravity.rotationIsDir = numberOr(d, "rotationIsDir", 0.f) != 0.f;

    c.radius.startRadius = numberOr(d, "maxRadius", 0.f);
    c.radius.startRadiusVar = numberOr(d, "maxRadiusVariance", 0.f);
    // Without an end radius the particles keep circling at the start radius, which must therefore
    // be read first.
    c.radius.endRadius = numberOr(d, "minRadius", c.radius.startRadius);
    c.radius.endRadiusVar = numberOr(d, "minRadiusVariance", 0.f);
    c.radius.rotatePerSecond = numberOr(d, "rotatePerSecond", 0.f);
    c.radius.rotatePerSecondVar = numberOr(d, "rotatePerSecondVariance", 0.f);

    c.blend.src = blendFactorOr(d, "blendFuncSource", c.blend.src);
    c.blend.dst = blendFactorOr(d, "blendFuncDestination", c.blend.dst);
    c.textureFileName = textOr(d, "textureFileName");
    c.textureImageData = textOr(d, "textureImageData");
    return c;
}

} // namespace engine
