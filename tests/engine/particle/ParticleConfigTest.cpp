/*
 * Feeds hand-built dictionaries to readParticleConfig and checks the resulting fields. The first
 * test gives usable values for many keys and leaves some out, to show which fields then borrow
 * from their start value. The second gives nothing, or values that cannot be used, and expects a
 * neutral default or a clamped number rather than a failure.
 */
#include "engine/particle/ParticleConfig.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

TEST(ParticleConfig, ReadsTheDesignerKeys)
{
    ValueMap d;
    // Wraps numbers only; the flag and the texts are stored directly below.
    auto set = [&](const char* key, double value) { d[key] = Value(value); };
    set("maxParticles", 120);
    set("duration", 2.5);
    set("emitterType", 1);
    set("angle", 90);
    set("angleVariance", 10);
    set("particleLifespan", 1.5);
    set("particleLifespanVariance", 0.25);
    set("startParticleSize", 32);
    set("finishParticleSize", 8);
    set("rotationStart", 15);
    set("startColorRed", 0.25);
    set("startColorAlpha", 0.5);
    set("finishColorVarianceBlue", 0.125);
    set("sourcePositionVariancex", 7);
    set("gravityy", -98);
    set("radialAccelVariance", 3);
    set("tangentialAccelerationVariance", 4); // the long spelling is read too
    set("maxRadius", 60);
    set("rotatePerSecondVariance", 45);
    set("blendFuncSource", 770);
    set("blendFuncDestination", 1);
    d["rotationIsDir"] = Value(true);
    d["textureFileName"] = Value("fire.png");
    d["configName"] = Value("ignored");

    const ParticleConfig c = readParticleConfig(d);
    EXPECT_EQ(c.maxParticles, 120);
    EXPECT_FLOAT_EQ(c.duration, 2.5f);
    // The number 1 under emitterType selects the radius mode; the second test shows that an
    // unknown 7 falls back to gravity.
    EXPECT_EQ(c.mode, EmitterMode::RADIUS);
    EXPECT_FLOAT_EQ(c.angle, 90.f);
    EXPECT_FLOAT_EQ(c.angleVar, 10.f);
    EXPECT_FLOAT_EQ(c.life, 1.5f);
    EXPECT_FLOAT_EQ(c.lifeVar, 0.25f);
    EXPECT_FLOAT_EQ(c.startSize, 32.f);
    EXPECT_FLOAT_EQ(c.endSize, 8.f);
    EXPECT_FLOAT_EQ(c.startSpin, 15.f);
    EXPECT_FLOAT_EQ(c.endSpin, 15.f); // no finish spin: kept
    // Green and blue were not given and come out as 1, so an absent start channel means full, not
    // zero.
    EXPECT_EQ(c.startColor, Color4F(0.25f, 1.f, 1.f, 0.5f));
    EXPECT_EQ(c.endColor, c.startColor); // no finish colour: kept
    EXPECT_FLOAT_EQ(c.endColorVar.b, 0.125f);
    EXPECT_FLOAT_EQ(c.positionVar.x, 7.f);
    EXPECT_FLOAT_EQ(c.gravity.gravity.y, -98.f);
    EXPECT_FLOAT_EQ(c.gravity.radialAccelVar, 3.f);
    EXPECT_FLOAT_EQ(c.gravity.tangentialAccelVar, 4.f);
    EXPECT_TRUE(c.gravity.rotationIsDir);
    EXPECT_FLOAT_EQ(c.radius.startRadius, 60.f);
    EXPECT_FLOAT_EQ(c.radius.endRadius, 60.f); // no minRadius: the radius stays
    EXPECT_FLOAT_EQ(c.radius.rotatePerSecondVar, 45.f);
    EXPECT_EQ(c.blend, BlendFunc::additive());
    EXPECT_EQ(c.textureFileName, "fire.png");
    // The rate is the pool divided by the lifespan: 120 / 1.5 = 80 a second.
    EXPECT_FLOAT_EQ(c.emissionRate(), 80.f);
}

TEST(ParticleConfig, MissingAndUnusableValuesAreNeutral)
{
    const ParticleConfig empty = readParticleConfig(ValueMap());
    EXPECT_EQ(empty.maxParticles, 0);
    EXPECT_LT(empty.duration, 0.f); // forever
    EXPECT_EQ(empty.mode, EmitterMode::GRAVITY);
    EXPECT_EQ(empty.endSize, ParticleConfig::kStartSizeEqualToEndSize);
    EXPECT_EQ(empty.blend, BlendFunc::alphaPremultiplied());
    // Both count and lifespan are 0 here, and the rate must still be 0, not the NaN of 0 / 0.
    EXPECT_EQ(empty.emissionRate(), 0.f);

    ValueMap d;
    // Far beyond the int range, so it has to be limited as a double before it is narrowed.
    d["maxParticles"] = Value(1e12);
    d["duration"] = Value(std::nan(""));
    d["particleLifespan"] = Value(ValueMap{{"a", Value(1)}});
    d["speed"] = Value("");
    // Text that holds a number is read as that number, unlike the empty text above.
    d["angle"] = Value("12.5");
    d["emitterType"] = Value(7);
    d["blendFuncSource"] = Value(-3);
    d["finishParticleSize"] = Value(HUGE_VAL);
    const ParticleConfig c = readParticleConfig(d);
    EXPECT_EQ(c.maxParticles, ParticleConfig::kMaxParticlesLimit);
    EXPECT_LT(c.duration, 0.f);
    EXPECT_EQ(c.life, 0.f);
    EXPECT_EQ(c.gravity.speed, 0.f);
    EXPECT_FLOAT_EQ(c.angle, 12.5f);
    EXPECT_EQ(c.mode, EmitterMode::GRAVITY);
    EXPECT_EQ(c.blend.src, BlendFunc::alphaPremultiplied().src);
    EXPECT_EQ(c.endSize, ParticleConfig::kStartSizeEqualToEndSize);

    // The rest of the dictionary stays as it was; a negative count becomes an empty pool.
    d["maxParticles"] = Value(-40);
    EXPECT_EQ(readParticleConfig(d).maxParticles, 0);
}

} // namespace
