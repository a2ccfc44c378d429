/*
 * Checks how the frame's height-to-width ratio selects a resolution type, which in turn fixes the
 * scaling policy and the way design coordinates map to the frame. The type is state of one shared
 * StartupConfig, so each case sets it first, and the tests that change it put back the 16:9 type
 * at the end.
 */
#include "game/data/StartupConfig.h"

#include <gtest/gtest.h>

namespace {

struct ClassificationCase {
    float width;
    float height;
    // The type in force beforehand, which survives when the ratio matches no class.
    int typeBefore;
    int expected;
    engine::ResolutionPolicy policy;
};

TEST(StartupConfig, ClassifiesTheFrameByItsRatio)
{
    using engine::ResolutionPolicy;
    // The lower bounds 2.0, 1.7, 1.6 and 1.3 belong to their class. 1000 x 1000 has ratio 1.0,
    // below all of them, so the earlier type and its policy stay.
    const ClassificationCase cases[] = {
        {1080.f, 2340.f, 0, StartupConfig::kResolutionTall, ResolutionPolicy::FIXED_WIDTH},   // 2.17
        {1000.f, 2000.f, 0, StartupConfig::kResolutionTall, ResolutionPolicy::FIXED_WIDTH},   // exactly 2.0
        {1080.f, 1920.f, 3, StartupConfig::kResolution16x9, ResolutionPolicy::FIXED_WIDTH},   // 1.78
        {1000.f, 1700.f, 2, StartupConfig::kResolution16x9, ResolutionPolicy::FIXED_WIDTH},   // exactly 1.7
        {1000.f, 1600.f, 0, StartupConfig::kResolution16x10, ResolutionPolicy::FIXED_HEIGHT}, // exactly 1.6
        {1200.f, 1920.f, 0, StartupConfig::kResolution16x10, ResolutionPolicy::FIXED_HEIGHT}, // 1.6
        {768.f, 1024.f, 0, StartupConfig::kResolution4x3, ResolutionPolicy::FIXED_HEIGHT},    // 1.33
        {1000.f, 1300.f, 0, StartupConfig::kResolution4x3, ResolutionPolicy::FIXED_HEIGHT},   // exactly 1.3
        {1000.f, 1000.f, 0, StartupConfig::kResolution16x9, ResolutionPolicy::FIXED_WIDTH},   // square keeps 0
        {1000.f, 1000.f, 3, StartupConfig::kResolution4x3, ResolutionPolicy::FIXED_HEIGHT},   // square keeps 3
        {1920.f, 1080.f, 2, StartupConfig::kResolutionTall, ResolutionPolicy::FIXED_WIDTH},   // landscape keeps 2
        {0.f, 0.f, 1, StartupConfig::kResolution16x10, ResolutionPolicy::FIXED_HEIGHT},       // no frame keeps 1
    };
    StartupConfig& config = StartupConfig::getInstance();
    for (const ClassificationCase& c : cases) {
        // Set first, because a type left over from the previous case would otherwise show through
        // in the unmatched cases.
        config.setResolutionType(c.typeBefore);
        config.initResolutionType(engine::Size(c.width, c.height));
        EXPECT_EQ(config.getResolutionType(), c.expected) << c.width << "x" << c.height;
        EXPECT_EQ(config.getResolutionPolicy(), c.policy) << c.width << "x" << c.height;
    }
    config.setResolutionType(StartupConfig::kResolution16x9);
}

TEST(StartupConfig, FormNames)
{
    const StartupConfig& config = StartupConfig::getInstance();
    EXPECT_EQ(config.getEventFormName(), "extra");
    EXPECT_EQ(config.getGameFormName(), "battleui");
}

// rect, in design units, maps to expectedRect in frame units; size is a separate input that leads
// to expectedPos.
struct ConversionCase {
    int type;
    engine::Size frame;
    engine::Rect rect;
    engine::Rect expectedRect;
    engine::Size size;
    engine::Vec2 expectedPos;
};

TEST(StartupConfig, AdaptiveConversions)
{
    const engine::Size design(720.f, 1280.f);
    // The rect is scaled by s and shifted to centre the design in the frame: for type 2, y = (2340
    // - 1920) / 2 + 200 x 1.5 = 510. The position is half of what remains when the visible design
    // area is taken from size: for type 3 the visible width is 768 x 1280 / 1024 = 960, so x =
    // (720 - 960) / 2 = -120.
    const ConversionCase cases[] = {
        // Fixed height (types 1 and 3): s = 1024 / 1280 = 0.8, 768 - 0.8 x 720 = 192 shared out.
        {3, {768.f, 1024.f}, {100.f, 200.f, 50.f, 40.f}, {96.f + 80.f, 160.f, 40.f, 32.f},
         {720.f, 1280.f}, {(720.f - 768.f * 1280.f / 1024.f) * 0.5f, 0.f}},
        {1, {1200.f, 1920.f}, {0.f, 0.f, 720.f, 1280.f}, {60.f, 0.f, 1080.f, 1920.f},
         {800.f, 1400.f}, {(800.f - 1200.f * 1280.f / 1920.f) * 0.5f, 60.f}},
        // Fixed width (types 0 and 2): s = 1080 / 720 = 1.5.
        {2, {1080.f, 2340.f}, {100.f, 200.f, 50.f, 40.f}, {150.f, (2340.f - 1920.f) * 0.5f + 300.f, 75.f, 60.f},
         {720.f, 1280.f}, {0.f, (1280.f - 2340.f * 720.f / 1080.f) * 0.5f}},
        {0, {1080.f, 1920.f}, {10.f, 20.f, 30.f, 40.f}, {15.f, 30.f, 45.f, 60.f},
         {820.f, 1300.f}, {50.f, 10.f}},
    };
    StartupConfig& config = StartupConfig::getInstance();
    for (const ConversionCase& c : cases) {
        config.setResolutionType(c.type);
        const engine::Rect rect = config.convertToAdaptiveRect(c.rect, c.frame, design);
        EXPECT_FLOAT_EQ(rect.origin.x, c.expectedRect.origin.x) << "type " << c.type;
        EXPECT_FLOAT_EQ(rect.origin.y, c.expectedRect.origin.y) << "type " << c.type;
        EXPECT_FLOAT_EQ(rect.size.width, c.expectedRect.size.width) << "type " << c.type;
        EXPECT_FLOAT_EQ(rect.size.height, c.expectedRect.size.height) << "type " << c.type;
        const engine::Vec2 pos = config.convertToAdaptivePos(c.size, c.frame, design);
        EXPECT_FLOAT_EQ(pos.x, c.expectedPos.x) << "type " << c.type;
        EXPECT_FLOAT_EQ(pos.y, c.expectedPos.y) << "type " << c.type;
    }
    config.setResolutionType(StartupConfig::kResolution16x9);
}

} // namespace
