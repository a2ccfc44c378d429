/*
 * Steps animated particle textures through their frame lists and turns frame numbers into texture
 * coordinates. A state made by startDynamicFrame holds a slot and a counter; advanceDynamicFrame
 * changes it at each update and returns the frame to show, or -1 when the quad keeps what it has.
 * The region helpers are separate from that state: they report through their result whether the
 * frame index and sizes are usable.
 */
#include "qenCore/particle/ParticleDynamicFrames.h"

#include "qenCore/particle/ParticleRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using cc::DynamicFrameState;
using cc::ParticleDynamicTextrueData;

ParticleDynamicTextrueData textureOf(int mode)
{
    ParticleDynamicTextrueData texture;
    texture.playMode = mode;
    texture.frames = {{3, 2}, {7, 1}}; // frame 3 for two updates, then frame 7 for one
    return texture;
}

TEST(ParticleDynamicFramesTest, PlayModesStepThroughTheFrames)
{
    struct Case {
        int mode;
        std::vector<int> shown; // per quad update; -1 = the quad keeps its frame
    };
    // Mode 0 starts over after the last hold, so 3, -1, 7 repeats. Mode 1 runs through the list
    // once and then reports no further change. Mode 2 stays on the first frame, and so does the
    // unknown mode -4.
    const Case cases[] = {
        {0, {3, -1, 7, 3, -1, 7, 3}},
        {1, {3, -1, 7, -1, -1, -1, -1}},
        {2, {3, -1, -1, -1, -1, -1, -1}},
        {-4, {3, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const ParticleDynamicTextrueData texture = textureOf(c.mode);
        DynamicFrameState state = cc::startDynamicFrame(texture, nullptr);
        EXPECT_EQ(state.slot, 0);
        EXPECT_EQ(state.counter, 2);
        std::vector<int> shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) shown.push_back(cc::advanceDynamicFrame(texture, state));
        EXPECT_EQ(shown, c.shown);
    }
    const ParticleDynamicTextrueData once = textureOf(1);
    DynamicFrameState state = cc::startDynamicFrame(once, nullptr);
    // Five updates give 3, -1, 7, -1, -1, which is two past the end of the list.
    for (int i = 0; i < 5; ++i) cc::advanceDynamicFrame(once, state);
    EXPECT_EQ(state.slot, 1) << "played once, the particle stays on the last slot";
    EXPECT_EQ(state.counter, -1);
}

TEST(ParticleDynamicFramesTest, RandomStartAndDegenerateTextures)
{
    ParticleDynamicTextrueData texture;
    texture.randomStartFrame = true;
    // Each hold value is its slot plus one, so the counter alone tells which slot it was taken
    // from.
    texture.frames = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};
    cc::ParticleRandom random(8);
    std::set<int> slots;
    for (int i = 0; i < 200; ++i) {
        const DynamicFrameState state = cc::startDynamicFrame(texture, &random);
        ASSERT_GE(state.slot, 0);
        ASSERT_LT(state.slot, 4);
        EXPECT_EQ(state.counter, state.slot + 1) << "the counter starts at the slot's hold value";
        slots.insert(state.slot);
    }
    // With four slots and 200 draws from a fixed seed, a slot that never turns up means the range
    // is wrong, not bad luck.
    EXPECT_EQ(slots.size(), 4u);

    ParticleDynamicTextrueData empty;
    DynamicFrameState none = cc::startDynamicFrame(empty, &random);
    // An empty list has no slot to pick, yet the state starts at 0 and advancing it gives -1
    // rather than reading a frame.
    EXPECT_EQ(none.slot, 0);
    EXPECT_EQ(cc::advanceDynamicFrame(empty, none), -1);
    DynamicFrameState wild{9, 1};
    EXPECT_EQ(cc::advanceDynamicFrame(texture, wild), -1) << "a slot outside the list shows nothing";
}

TEST(ParticleDynamicFramesTest, FrameRegionsInPackedListsAndClipGrids)
{
    cc::TextureRegion region;
    const std::vector<cc::PackedRect> rects = {{0, 0, 8, 8}, {16, 32, 64, 128}};
    // The rectangle is x, y, width, height in pixels, divided by the texture size: u runs from
    // 16/256 = 0.0625 to (16 + 64)/256 = 0.3125, v from 32/256 to (32 + 128)/256.
    ASSERT_TRUE(cc::packedFrameRegion(rects, 1, 256.f, 256.f, region));
    EXPECT_FLOAT_EQ(region.u0, 0.0625f);
    EXPECT_FLOAT_EQ(region.v0, 0.125f);
    EXPECT_FLOAT_EQ(region.u1, 0.3125f);
    EXPECT_FLOAT_EQ(region.v1, 0.625f);
    EXPECT_FALSE(cc::packedFrameRegion(rects, 2, 256.f, 256.f, region));
    EXPECT_FALSE(cc::packedFrameRegion(rects, -1, 256.f, 256.f, region));
    // A texture width of 0 is refused, as it would be a divisor.
    EXPECT_FALSE(cc::packedFrameRegion(rects, 0, 0.f, 256.f, region));

    cc::ParticleClipTextureData clip;
    clip.columns = 4;
    clip.rows = 2;
    ASSERT_TRUE(cc::clipFrameRegion(clip, 5, region)); // row 1, column 1
    EXPECT_FLOAT_EQ(region.u0, 0.25f);
    EXPECT_FLOAT_EQ(region.v0, 0.5f);
    EXPECT_FLOAT_EQ(region.u1, 0.5f);
    EXPECT_FLOAT_EQ(region.v1, 1.f);
    // Four columns by two rows give the indices 0 to 7, so 8 is the first one outside.
    EXPECT_FALSE(cc::clipFrameRegion(clip, 8, region));
    EXPECT_FALSE(cc::clipFrameRegion(clip, -1, region));
    clip.columns = 0;
    EXPECT_FALSE(cc::clipFrameRegion(clip, 0, region));
}

} // namespace
