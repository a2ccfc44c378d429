/*
 * Builds bars from several pictures laid end to end, fills them by percentage and animates them
 * with an action. Each segment has a share; a percentage is spent on the segments in fill order,
 * and a head node follows the filled edge. Directions 0 and 1 run up and down, 2 and 3 right and
 * left, and 1 and 3 fill the segments from last to first. Segment lengths come from the pictures,
 * so these must be written before create runs.
 */
#include "game/effect/MultiProgressTimer.h"

#include "engine/2d/ProgressTimer.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "game/effect/MultiProgressFromTo.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/TempFileRoots.h"

#include <gtest/gtest.h>

namespace {

class MultiProgressTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance().reset();
        roots.writeResource("img/a.png", testsupport::pngBytes(*testsupport::solidImage(100, 20, {255, 0, 0, 255})));
        roots.writeResource("img/b.png", testsupport::pngBytes(*testsupport::solidImage(60, 30, {0, 255, 0, 255})));
        head = engine::Node::create();
    }
    void TearDown() override { engine::Director::getInstance().reset(); }

    // Segment i must have a timer: a segment whose picture is missing holds a null one.
    static float shown(const MultiProgressTimer* bar, std::size_t i) { return bar->getSegments()[i].timer->getPercentage(); }

    testsupport::TempFileRoots roots;
    engine::RefPtr<engine::Node> head;
};

TEST_F(MultiProgressTimerTest, LaysSegmentsEndToEnd)
{
    // Lengths add up along the axis, 100 + 60 = 160, and the other side takes the larger value,
    // 30. Creation leaves the head halfway, at 80, until setPercentage moves it.
    engine::RefPtr<MultiProgressTimer> across = MultiProgressTimer::create({{"img/a.png", 50.f}, {"img/b.png", 50.f}}, 2, head.get());
    EXPECT_EQ(across->getContentSize().width, 160.f);
    EXPECT_EQ(across->getContentSize().height, 30.f);
    EXPECT_EQ(across->getSegments()[1].timer->getPosition(), engine::Vec2(100.f, 0.f));
    EXPECT_EQ(head->getPosition(), engine::Vec2(80.f, 0.f));
    EXPECT_EQ(across->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    engine::RefPtr<MultiProgressTimer> up = MultiProgressTimer::create({{"img/a.png", 50.f}, {"img/b.png", 50.f}}, 1, nullptr);
    EXPECT_EQ(up->getContentSize().width, 100.f);
    EXPECT_EQ(up->getContentSize().height, 50.f);
    EXPECT_EQ(up->getSegments()[1].timer->getPosition(), engine::Vec2(0.f, 20.f));
    // Downward bars grow from the top edge and change only in height.
    EXPECT_EQ(up->getSegments()[0].timer->getMidpoint(), engine::Vec2(0.f, 1.f));
    EXPECT_EQ(up->getSegments()[0].timer->getBarChangeRate(), engine::Vec2(0.f, 1.f));
    EXPECT_TRUE(MultiProgressTimer::isVertical(0));
    EXPECT_FALSE(MultiProgressTimer::isVertical(3));
    EXPECT_TRUE(MultiProgressTimer::isPositiveSequence(2));
    EXPECT_FALSE(MultiProgressTimer::isPositiveSequence(1));
}

TEST_F(MultiProgressTimerTest, PercentageFillsSegmentsAndMovesTheHead)
{
    struct Case {
        int direction;
        float percentage;
        float first, second; // shown by segment 0 and 1
        float head;          // along the axis
    };
    // Segments: a (100 x 20) then b (60 x 30), shares 50 and 50.
    const Case cases[] = {
        {2, 75.f, 100.f, 50.f, 100.f + 30.f},
        {2, 25.f, 50.f, 0.f, 50.f},
        {3, 75.f, 50.f, 100.f, 100.f - 50.f}, // leftward: b first, from the right edge
        {0, 60.f, 100.f, 20.f, 20.f + 6.f},
        {1, 60.f, 20.f, 100.f, 20.f - 4.f},   // downward: b first, from the top
        {2, 0.f, 0.f, 0.f, 0.f},
        {2, 100.f, 100.f, 0.f, 100.f},        // ends exactly on the first segment's share
    };
    // For direction 2 at 75, a uses up its share of 50 and b gets the other 25 of its 50, so the
    // head stands at 100 + 30 = 130. For direction 3, b fills first and a gets half: 160 - 60 - 50
    // = 50.
    for (const Case& c : cases) {
        engine::RefPtr<engine::Node> marker = engine::Node::create();
        engine::RefPtr<MultiProgressTimer> bar =
            MultiProgressTimer::create({{"img/a.png", 50.f}, {"img/b.png", 50.f}}, c.direction, marker.get());
        // Replaces the even split with shares of 100 and 0, so a alone uses the full percentage
        // and b, with no share, shows 0.
        if (c.percentage == 100.f) {
            bar = MultiProgressTimer::create({{"img/a.png", 100.f}, {"img/b.png", 0.f}}, c.direction, marker.get());
        }
        bar->setPercentage(c.percentage);
        EXPECT_NEAR(shown(bar.get(), 0), c.first, 1e-3f) << c.direction << " " << c.percentage;
        EXPECT_NEAR(shown(bar.get(), 1), c.second, 1e-3f) << c.direction << " " << c.percentage;
        const float along = MultiProgressTimer::isVertical(c.direction) ? marker->getPositionY() : marker->getPositionX();
        EXPECT_NEAR(along, c.head, 1e-3f) << c.direction << " " << c.percentage;
        EXPECT_EQ(bar->getPercentage(), c.percentage);
    }
}

TEST_F(MultiProgressTimerTest, FromToActionDrivesTheBar)
{
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene.get());
    engine::RefPtr<MultiProgressTimer> bar = MultiProgressTimer::create({{"img/a.png", 100.f}}, 2, nullptr);
    scene->addChild(bar.get());
    bar->runAction(MultiProgressFromTo::create(1.f, 20.f, 80.f));
    // Half of the one-second action has passed after 30 frames: 20 + 0.5 x 60 = 50. Forty more run
    // past the end, where the bar stays at exactly 80.
    engine::Director::getInstance().runFrames(30);
    EXPECT_NEAR(bar->getPercentage(), 50.f, 1e-3f);
    engine::Director::getInstance().runFrames(40);
    EXPECT_EQ(bar->getPercentage(), 80.f);

    engine::RefPtr<MultiProgressFromTo> action = MultiProgressFromTo::create(2.f, 10.f, 30.f);
    engine::RefPtr<MultiProgressFromTo> back = action->reverse();
    // The action is stepped by hand here, so it gets its target before update. Reversed, it goes
    // from 30 to 10, and time 0 gives 30.
    back->startWithTarget(bar.get());
    back->update(0.f);
    EXPECT_EQ(bar->getPercentage(), 30.f);
    engine::RefPtr<MultiProgressFromTo> copy = action->clone();
    copy->startWithTarget(bar.get());
    copy->update(1.f);
    EXPECT_EQ(bar->getPercentage(), 30.f);
    EXPECT_EQ(copy->getDuration(), 2.f);
}

TEST_F(MultiProgressTimerTest, MissingPictureKeepsItsShare)
{
    engine::RefPtr<MultiProgressTimer> bar =
        MultiProgressTimer::create({{"img/none.png", 50.f}, {"img/a.png", 50.f}}, 2, head.get());
    ASSERT_EQ(bar->getSegments().size(), 2u);
    EXPECT_EQ(bar->getSegments()[0].timer.get(), nullptr);
    bar->setPercentage(75.f);
    // The missing segment takes the first 50 of the 75 but has no length, so a gets 25 of its 50
    // and the head stands at 0 + 50.
    EXPECT_NEAR(shown(bar.get(), 1), 50.f, 1e-3f);
    EXPECT_NEAR(head->getPositionX(), 50.f, 1e-3f);
}

} // namespace
