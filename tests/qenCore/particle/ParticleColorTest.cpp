/*
 * Checks how a new particle gets its colour and its change per second from a setting, an
 * end-colour mode, a life and optional sources. The shared setting has zero variance, which makes
 * results exact whatever the generator draws; the clamping test widens the start variance instead.
 * Pointers in the sources replace computed values with those of a batch or a parent. The last test
 * builds settings from a flat array of channel values.
 */
#include "qenCore/particle/ParticleColor.h"

#include "qenCore/particle/ParticleRandom.h"

#include <gtest/gtest.h>

namespace {

using cc::ParticleColorSetting;
using cc::ParticleColorSources;
using cc::ParticleColorState;
using engine::Color4F;

// Start (0.2, 0.4, 0.6, 1) going to (1, 0, 0.6, 0) over a life of 2 s, no variance.
ParticleColorSetting fixedSetting()
{
    ParticleColorSetting setting;
    setting.start = {0.2f, 0.4f, 0.6f, 1.f};
    setting.startVariance = {0.f, 0.f, 0.f, 0.f};
    setting.end = {1.f, 0.f, 0.6f, 0.f};
    setting.endVariance = {0.f, 0.f, 0.f, 0.f};
    return setting;
}

void expectColor(const Color4F& actual, const Color4F& expected)
{
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(ParticleColorTest, EndColourModesChooseWhichChannelsChange)
{
    const Color4F inheritedDelta(0.5f, 0.5f, 0.5f, 0.5f);
    struct Case {
        int mode;
        Color4F delta;
    };
    // Delta is (end - start) / life: red (1 - 0.2) / 2 = 0.4, green (0 - 0.4) / 2 = -0.2, alpha (0
    // - 1) / 2 = -0.5. Mode 0 changes all channels, 1 none, 2 alpha alone, 3 all but alpha, 4
    // takes the inherited delta, and the unlisted 9 behaves like 1.
    const Case cases[] = {
        {0, {0.4f, -0.2f, 0.f, -0.5f}}, {1, {0.f, 0.f, 0.f, 0.f}},     {2, {0.f, 0.f, 0.f, -0.5f}},
        {3, {0.4f, -0.2f, 0.f, 0.f}},   {4, {0.5f, 0.5f, 0.5f, 0.5f}}, {9, {0.f, 0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        cc::ParticleRandom random(1);
        ParticleColorSources sources;
        // Supplied for every mode, so the table also proves that the modes other than 4 ignore it.
        sources.inheritedDelta = &inheritedDelta;
        const ParticleColorState state = cc::newParticleColor(fixedSetting(), c.mode, 2.f, sources, random);
        expectColor(state.color, {0.2f, 0.4f, 0.6f, 1.f});
        expectColor(state.delta, c.delta);
    }
    cc::ParticleRandom random(1);
    // A life of zero must give a zero delta, not the result of a division by zero.
    const ParticleColorState lifeless = cc::newParticleColor(fixedSetting(), 0, 0.f, {}, random);
    expectColor(lifeless.delta, {0.f, 0.f, 0.f, 0.f});
}

TEST(ParticleColorTest, VarianceIsClampedAndBatchesAndInheritanceShareColours)
{
    ParticleColorSetting setting = fixedSetting();
    // Variance 1 around starts such as 0.2 can leave the 0 to 1 range, so the clamp is really
    // exercised.
    setting.startVariance = {1.f, 1.f, 1.f, 1.f};
    cc::ParticleRandom random(42);
    bool varied = false;
    for (int i = 0; i < 200; ++i) {
        const ParticleColorState state = cc::newParticleColor(setting, 1, 1.f, {}, random);
        for (float channel : {state.color.r, state.color.g, state.color.b, state.color.a}) {
            ASSERT_GE(channel, 0.f);
            ASSERT_LE(channel, 1.f);
        }
        varied = varied || state.color.r != 0.2f;
    }
    EXPECT_TRUE(varied);

    // The generator moves on with each call, so the equal colours below can come only from the
    // batch pointer, not from repeated draws.
    const ParticleColorState first = cc::newParticleColor(setting, 0, 1.f, {}, random);
    ParticleColorSources batch;
    batch.batchStart = &first.color;
    for (int i = 0; i < 5; ++i) expectColor(cc::newParticleColor(setting, 0, 1.f, batch, random).color, first.color);

    ParticleColorState parent;
    parent.color = {0.1f, 0.2f, 0.3f, 0.4f};
    // Inherited deltas are taken whole, without the clamp that applies to colours.
    parent.delta = {-1.f, -2.f, -3.f, -4.f};
    ParticleColorSources inherited;
    inherited.inherited = &parent;
    const ParticleColorState child = cc::newParticleColor(setting, 0, 1.f, inherited, random);
    expectColor(child.color, parent.color);
    expectColor(child.delta, parent.delta);
}

TEST(ParticleColorTest, SettingFromTimeLines)
{
    // The false flag yields opaque white with no variance, instead of reading the zeros in the
    // array.
    const ParticleColorSetting white = ParticleColorSetting::fromTimeLines({}, false);
    expectColor(white.start, {1.f, 1.f, 1.f, 1.f});
    expectColor(white.startVariance, {0.f, 0.f, 0.f, 0.f});
    expectColor(white.end, {1.f, 1.f, 1.f, 1.f});

    // Four groups of r, g, b, a: start, start variance, end, end variance. Values are divided by
    // 255, so 51 becomes 0.2, 25.5 becomes 0.1 and 102 becomes 0.4.
    std::array<float, 16> values{};
    values[0] = 255.f;  // start r
    values[3] = 51.f;   // start a
    values[5] = 25.5f;  // start variance g
    values[10] = 255.f; // end b
    values[15] = 102.f; // end variance a
    const ParticleColorSetting read = ParticleColorSetting::fromTimeLines(values, true);
    expectColor(read.start, {1.f, 0.f, 0.f, 0.2f});
    expectColor(read.startVariance, {0.f, 0.1f, 0.f, 0.f});
    expectColor(read.end, {0.f, 0.f, 1.f, 0.f});
    expectColor(read.endVariance, {0.f, 0.f, 0.f, 0.4f});
}

} // namespace
