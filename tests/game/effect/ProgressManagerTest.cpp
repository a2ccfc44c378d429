/*
 * Checks a chain of score segments, where a segment shows the score as a percentage of its own
 * range and hands a score outside that range to the next one. ProgressManager starts the walk at
 * its start segment, and the tests read the outcome from the segments' timers and from counters
 * bumped by the filled callbacks. The fixture resets the shared Director around each test.
 */
#include "game/effect/ProgressManager.h"

#include "engine/2d/ProgressTimer.h"
#include "engine/base/Director.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/TempFileRoots.h"

#include <gtest/gtest.h>

namespace {

class ProgressChainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance().reset();
        // Has to exist before segment() runs: its default image has this name, and shown() reads a
        // timer that is null when the picture is missing.
        roots.writeResource("img/bar.png", testsupport::pngBytes(*testsupport::solidImage(100, 20, {255, 0, 0, 255})));
    }
    void TearDown() override { engine::Director::getInstance().reset(); }

    // A bar segment over [minimum, maximum] that counts its filled callbacks in `fills`.
    engine::RefPtr<cc::IProgress> segment(int minimum, int maximum, int& fills, const char* image = "img/bar.png")
    {
        // The callback holds a reference to the caller's counter, so the counter must be declared
        // before the segment and outlive it.
        return ProgressManager::create(1, image, minimum, maximum, [&fills] { ++fills; });
    }
    static float shown(const cc::IProgress* segment) { return segment->getProgressTimer()->getPercentage(); }

    testsupport::TempFileRoots roots;
};

TEST_F(ProgressChainTest, ScorePassesAlongTheChainAndEachSegmentFillsOnce)
{
    int fills[3] = {0, 0, 0};
    auto first = segment(0, 1000, fills[0]);
    auto second = segment(1000, 2500, fills[1]);
    auto third = segment(2500, 4000, fills[2]);
    first->setNextHandler(second.get());
    second->setNextHandler(third.get());
    ProgressManager bar;
    bar.Run(500); // no start segment yet: nothing
    EXPECT_EQ(shown(first.get()), 0.f);
    bar.setStartProgress(first.get());
    EXPECT_EQ(bar.getStartProgress(), first.get());

    // 3000 lies past the first two ranges, so both fill, and it is 500 into the third's width of
    // 1500: 500 / 1500 = 33.333 percent.
    bar.Run(3000);
    EXPECT_EQ(shown(first.get()), 100.f);
    EXPECT_EQ(shown(second.get()), 100.f);
    EXPECT_NEAR(shown(third.get()), 33.333f, 1e-2f);
    EXPECT_EQ(fills[0], 1);
    EXPECT_EQ(fills[1], 1);
    EXPECT_EQ(fills[2], 0);

    bar.Run(2000); // a full segment never changes again
    EXPECT_EQ(shown(first.get()), 100.f);
    EXPECT_EQ(shown(second.get()), 100.f);
    EXPECT_NEAR(shown(third.get()), 33.333f, 1e-2f);

    bar.Run(4000);
    // The third segment is already full from 4000, so a still higher score must not run its
    // callback again.
    bar.Run(9000);
    EXPECT_EQ(shown(third.get()), 100.f);
    EXPECT_EQ(fills[0], 1);
    EXPECT_EQ(fills[1], 1);
    EXPECT_EQ(fills[2], 1);
    EXPECT_TRUE(third->isFilled());
}

TEST_F(ProgressChainTest, TheWalkGoesOnBelowARangeAndStopsInsideIt)
{
    int fills = 0;
    auto above = segment(500, 1000, fills);
    auto wide = segment(0, 3000, fills);
    above->setNextHandler(wide.get());
    // 300 is under 500, so the first segment stays at 0 but still forwards it; the second shows
    // 300 / 3000 = 10 percent.
    above->handlerMessage(300);
    EXPECT_EQ(shown(above.get()), 0.f);
    EXPECT_NEAR(shown(wide.get()), 10.f, 1e-3f);

    // A score equal to a segment's maximum is in its range: the walk stops there.
    auto low = segment(0, 1000, fills);
    auto overlapping = segment(500, 2000, fills);
    low->setNextHandler(overlapping.get());
    low->handlerMessage(1000);
    EXPECT_EQ(shown(low.get()), 100.f);
    // Had the walk gone on, 1000 would show here as 500 / 1500, about 33 percent.
    EXPECT_EQ(shown(overlapping.get()), 0.f);
    EXPECT_EQ(fills, 1);
}

TEST_F(ProgressChainTest, SegmentKindsAndMissingImages)
{
    int fills = 0;
    EXPECT_EQ(ProgressManager::create(2, "img/bar.png", 0, 10, nullptr), nullptr);
    cc::IProgress* radial = ProgressManager::create(0, "img/bar.png", 0, 10, nullptr);
    ASSERT_NE(radial, nullptr);
    EXPECT_NE(dynamic_cast<cc::RadialProgress*>(radial), nullptr);
    EXPECT_EQ(radial->getProgressTimer()->getType(), engine::ProgressTimer::Type::RADIAL);
    EXPECT_TRUE(radial->getProgressTimer()->isReverseDirection());
    cc::IProgress* bar = ProgressManager::create(1, "img/bar.png", 0, 10, nullptr);
    EXPECT_EQ(bar->getProgressTimer()->getType(), engine::ProgressTimer::Type::BAR);
    EXPECT_FALSE(bar->getProgressTimer()->isReverseDirection());
    EXPECT_EQ(bar->getProgressTimer()->getParent(), bar);

    // Without its picture a segment has no timer and passes every score on.
    auto blind = segment(0, 100, fills, "img/missing.png");
    auto next = segment(0, 1000, fills);
    ASSERT_NE(blind, nullptr);
    EXPECT_EQ(blind->getProgressTimer(), nullptr);
    blind->setNextHandler(next.get());
    // 50 is inside the blind segment's own range, where a segment with a timer would stop the
    // walk. Here the next one receives it and shows 50 / 1000 = 5 percent.
    blind->handlerMessage(50);
    EXPECT_NEAR(shown(next.get()), 5.f, 1e-3f);
    blind->initWithType(1, 1); // harmless without a timer

    // A segment with an empty range is full once the score reaches it.
    int emptyFills = 0;
    auto point = segment(200, 200, emptyFills);
    // The range has no width to divide by, so the result jumps from 0 at 199 to 100 at 200.
    point->handlerMessage(199);
    EXPECT_EQ(shown(point.get()), 0.f);
    point->handlerMessage(200);
    EXPECT_EQ(shown(point.get()), 100.f);
    EXPECT_EQ(emptyFills, 1);
}

TEST_F(ProgressChainTest, MidpointAndUnfoldTypes)
{
    struct Case {
        int mid;
        int unfold;
        engine::Vec2 midpoint;
        engine::Vec2 rate;
    };
    const Case cases[] = {
        {0, 0, {0.f, 0.f}, {1.f, 0.f}},
        {1, 1, {1.f, 1.f}, {0.f, 1.f}},
        {7, 2, {0.f, 0.f}, {1.f, 1.f}}, // 7 leaves the midpoint as it was
    };
    int fills = 0;
    for (const Case& c : cases) {
        // Each row needs a new bar: the third expects the midpoint left from creation, (0, 0),
        // while a reused bar would still carry (1, 1) from the second.
        auto bar = segment(0, 10, fills);
        bar->initWithType(c.mid, c.unfold);
        EXPECT_EQ(bar->getProgressTimer()->getMidpoint(), c.midpoint) << c.mid;
        EXPECT_EQ(bar->getProgressTimer()->getBarChangeRate(), c.rate) << c.unfold;
    }
}

} // namespace
