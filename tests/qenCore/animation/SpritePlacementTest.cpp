#include "qenCore/animation/SpritePlacement.h"

#include <gtest/gtest.h>

namespace {

using cc::AnimationData;

// A module 10 wide and 4 high, placed at the offset read from a stored (3, 5).
AnimationData::Module module10x4()
{
    AnimationData::Module module;
    module.rect = engine::Rect(0, 0, 10, 4);
    return module;
}

AnimationData::FrameModule partWithCode(int code)
{
    AnimationData::FrameModule part;
    part.transformCode = static_cast<int8_t>(code);
    part.offset = engine::Vec2(3, -5);
    return part;
}

// Every transform code, shown by a player that is not flipped and by one flipped in x.
TEST(SpritePlacement, TransformCodesWithAndWithoutFlip)
{
    struct Row {
        int code;
        bool playerFlipped;
        int shownCode;
        bool spriteFlipped;
        float rotation;
        bool swapped;
        engine::Vec2 centre;
    };
    const engine::Vec2 plain(8, -7), turned(5, -10);           // centres: (3 + w'/2, -5 - h'/2)
    const engine::Vec2 plainMirrored(-8, -7), turnedMirrored(-5, -10); // x = -3 - w'
    const Row rows[] = {
        {0, false, 0, false, 0, false, plain},           {1, false, 1, false, 270, true, turned},
        {2, false, 2, false, 180, false, plain},         {3, false, 3, false, 90, true, turned},
        {4, false, 4, true, 0, false, plain},            {5, false, 5, true, 180, false, plain},
        {6, false, 6, true, 90, true, turned},           {7, false, 7, true, 270, true, turned},
        {0, true, 4, true, 0, false, plainMirrored},     {1, true, 6, true, 90, true, turnedMirrored},
        {2, true, 5, true, 180, false, plainMirrored},   {3, true, 7, true, 270, true, turnedMirrored},
        {4, true, 0, false, 0, false, plainMirrored},    {5, true, 2, false, 180, false, plainMirrored},
        {6, true, 1, false, 270, true, turnedMirrored},  {7, true, 3, false, 90, true, turnedMirrored},
        {9, false, 9, false, 0, false, plain},           {-1, true, -1, false, 0, false, plainMirrored},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "code " << row.code << (row.playerFlipped ? " flipped" : ""));
        const cc::SpritePlacement placement = cc::placeFrameModule(partWithCode(row.code), module10x4(), nullptr, row.playerFlipped);
        EXPECT_EQ(placement.code, row.shownCode);
        EXPECT_EQ(placement.flippedX, row.spriteFlipped);
        EXPECT_FLOAT_EQ(placement.rotation, row.rotation);
        EXPECT_EQ(placement.swapped, row.swapped);
        EXPECT_EQ(placement.position, row.centre);
        EXPECT_FLOAT_EQ(placement.scaleX, 1.f);
        EXPECT_FLOAT_EQ(placement.scaleY, 1.f);
        EXPECT_EQ(placement.opacity, 255);
        EXPECT_EQ(placement.color, engine::Color3B::white());
    }
}

TEST(SpritePlacement, TransformEntryAddsRotationScaleAndColour)
{
    AnimationData::Transform transform;
    transform.rotation = 30;
    transform.scaleX = 1.5f;
    transform.scaleY = 0.5f;
    transform.opacity = 128;
    transform.color = engine::Color3B(255, 32, 16);

    struct Row {
        int code;
        bool playerFlipped;
        float rotation, scaleX, scaleY;
    };
    const Row rows[] = {
        {0, false, 30, 1.5f, 0.5f},
        {1, false, 300, 0.5f, 1.5f},  // swapped code: scales swapped
        {0, true, 330, 1.5f, 0.5f},   // flipped: 360 - 30 added
        {1, true, 420, 0.5f, 1.5f},   // mirrored to 6 (90) plus 330
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "code " << row.code << (row.playerFlipped ? " flipped" : ""));
        const cc::SpritePlacement placement = cc::placeFrameModule(partWithCode(row.code), module10x4(), &transform, row.playerFlipped);
        EXPECT_FLOAT_EQ(placement.rotation, row.rotation);
        EXPECT_FLOAT_EQ(placement.scaleX, row.scaleX);
        EXPECT_FLOAT_EQ(placement.scaleY, row.scaleY);
        EXPECT_EQ(placement.opacity, 128);
        EXPECT_EQ(placement.color, engine::Color3B(255, 32, 16));
    }
}

TEST(SpritePlacement, MirroringIsAnInvolution)
{
    for (int code = -2; code < 10; ++code) EXPECT_EQ(cc::mirrorTransformCode(cc::mirrorTransformCode(code)), code) << code;
}

} // namespace
