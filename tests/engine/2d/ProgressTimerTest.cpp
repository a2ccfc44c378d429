/*
 * Checks which part of a sprite a ProgressTimer shows, by rendering it and sampling pixels on both
 * sides of the expected edge. The fixture fixes the geometry, a white 40×40 square on black, so
 * the sample points follow from the percentage. Other tests read back clamped values, or run
 * progress actions in a scene by stepping a known number of frames.
 */
#include "engine/2d/ProgressTimer.h"

#include "engine/action/ProgressFromTo.h"
#include "engine/action/ProgressTo.h"
#include "engine/scene/Scene.h"

#include "tests/support/EngineTest.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/RenderProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;
using testsupport::RenderProbe;

namespace {

const Color4B kWhite(255, 255, 255, 255);
// What the probe reads where the timer draws nothing.
const Color4B kBlack(0, 0, 0, 255);

class ProgressTimerTest : public testsupport::EngineTest {
protected:
    // A timer over a white 40×40 sprite with its lower-left corner at (10, 10): the centre
    // of the sprite is at (30, 30).
    ProgressTimer* makeTimer(ProgressTimer::Type type)
    {
        // The fixture holds the reference, so the texture lives on after this helper returns.
        texture = testsupport::textureOf(testsupport::solidImage(40, 40, kWhite).get());
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(texture.get()));
        timer->setType(type);
        timer->setAnchorPoint(Vec2());
        timer->setPosition(10.f, 10.f);
        return timer;
    }
    Color4B at(int x, int y) const { return probe.at(x, y); }

    RefPtr<Texture2D> texture;
    // At 60×60 the probe leaves a margin of 10 pixels around the sprite, which covers 10 to 50 in
    // both directions.
    RenderProbe probe{60, 60};
};

TEST_F(ProgressTimerTest, BarAtAQuarterShowsAQuarter)
{
    ProgressTimer* timer = makeTimer(ProgressTimer::Type::BAR);
    EXPECT_EQ(timer->getContentSize(), Size(40.f, 40.f));
    // The midpoint is where the bar grows from, here the left edge, and the change rate says which
    // direction follows the percentage. A quarter of 40 is 10, so x from 10 to 20 is filled at
    // full height.
    timer->setMidpoint(Vec2(0.f, 0.5f));
    timer->setBarChangeRate(Vec2(1.f, 0.f));
    timer->setPercentage(25.f);
    probe.render(timer);
    EXPECT_EQ(at(12, 30), kWhite);
    EXPECT_EQ(at(18, 48), kWhite);
    EXPECT_EQ(at(22, 30), kBlack);
    EXPECT_EQ(at(45, 30), kBlack);

    timer->setReverseDirection(true); // fills from the right
    probe.render(timer);
    // The filled part is now x from 40 to 50, so 38 lies just outside it.
    EXPECT_EQ(at(45, 30), kWhite);
    EXPECT_EQ(at(38, 30), kBlack);

    timer->setReverseDirection(false);
    timer->setMidpoint(Vec2(0.5f, 0.f));
    timer->setBarChangeRate(Vec2(0.f, 1.f)); // grows upwards
    probe.render(timer);
    EXPECT_EQ(at(30, 12), kWhite);
    EXPECT_EQ(at(45, 18), kWhite);
    EXPECT_EQ(at(30, 22), kBlack);

    // Ten pixels spread around the centre at 30 fill x from 25 to 35; 24 and 36 are the nearest
    // samples outside.
    timer->setMidpoint(Vec2(0.5f, 0.5f));
    timer->setBarChangeRate(Vec2(1.f, 0.f)); // grows both ways from the middle
    probe.render(timer);
    EXPECT_EQ(at(30, 30), kWhite);
    EXPECT_EQ(at(24, 30), kBlack);
    EXPECT_EQ(at(36, 30), kBlack);
}

TEST_F(ProgressTimerTest, RadialAtAQuarterShowsTheTopRightQuarter)
{
    ProgressTimer* timer = makeTimer(ProgressTimer::Type::RADIAL);
    // The sweep runs clockwise from twelve o'clock around (30, 30). A quarter is 90 degrees and
    // covers the points right of and above the centre.
    timer->setPercentage(25.f);
    probe.render(timer);
    EXPECT_EQ(at(40, 40), kWhite);
    EXPECT_EQ(at(32, 48), kWhite);
    EXPECT_EQ(at(48, 32), kWhite);
    EXPECT_EQ(at(20, 40), kBlack);
    EXPECT_EQ(at(40, 20), kBlack);
    EXPECT_EQ(at(20, 20), kBlack);

    timer->setReverseDirection(true); // counter-clockwise: the top-left quarter
    probe.render(timer);
    EXPECT_EQ(at(20, 40), kWhite);
    EXPECT_EQ(at(40, 40), kBlack);

    timer->setReverseDirection(false);
    timer->setPercentage(12.5f); // 45 degrees from twelve o'clock
    probe.render(timer);
    // Seen from the centre, (33, 45) is 3 right and 15 up, about 11 degrees, inside the 45. The
    // point (45, 36) is 15 right and 6 up, about 68 degrees, and stays dark.
    EXPECT_EQ(at(33, 45), kWhite);
    EXPECT_EQ(at(45, 36), kBlack);

    // A sweep of 270 degrees leaves only the top-left quarter open.
    timer->setPercentage(75.f);
    probe.render(timer);
    EXPECT_EQ(at(20, 20), kWhite);
    EXPECT_EQ(at(20, 40), kBlack);

    timer->setPercentage(100.f);
    probe.render(timer);
    EXPECT_EQ(at(20, 40), kWhite);
    EXPECT_EQ(at(12, 12), kWhite);

    timer->setPercentage(0.f);
    probe.render(timer);
    EXPECT_EQ(probe.inkBounds(), Rect());
}

TEST_F(ProgressTimerTest, PercentageAndGeometryAreKeptInRange)
{
    ProgressTimer* timer = makeTimer(ProgressTimer::Type::RADIAL);
    // Pairs of a value set and the value expected back: percentages are held within 0 to 100,
    // infinity ends at 100 and a value that is no number becomes 0.
    const struct {
        float in;
        float out;
    } cases[] = {{-10.f, 0.f}, {0.f, 0.f}, {42.5f, 42.5f}, {100.f, 100.f}, {150.f, 100.f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.f}, {std::numeric_limits<float>::infinity(), 100.f}};
    for (const auto& c : cases) {
        timer->setPercentage(c.in);
        EXPECT_EQ(timer->getPercentage(), c.out);
    }
    // The components are clamped to 0 to 1 one by one: -1 becomes 0 and 3 becomes 1.
    timer->setMidpoint(Vec2(-1.f, 3.f));
    EXPECT_EQ(timer->getMidpoint(), Vec2(0.f, 1.f));
    timer->setBarChangeRate(Vec2(2.f, -1.f));
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1.f, 0.f));
    // A midpoint on the edge still sweeps without trouble.
    timer->setPercentage(60.f);
    // There is no pixel check here; it is enough that rendering finishes.
    probe.render(timer);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, ProgressActionsMoveThePercentageOverTime)
{
    Scene* scene = Scene::create();
    ProgressTimer* timer = makeTimer(ProgressTimer::Type::BAR);
    scene->addChild(timer);
    director().runWithScene(scene);
    director().stepFrame();

    timer->setPercentage(20.f);
    // ProgressTo starts from the percentage it finds. Fifteen frames are 0.25 of its 0.5 seconds,
    // so it is halfway from 20 to 100: 20 + 80 / 2 = 60.
    timer->runAction(ProgressTo::create(0.5f, 100.f));
    director().runFrames(15);
    EXPECT_NEAR(timer->getPercentage(), 60.f, 0.01f);
    director().runFrames(15);
    EXPECT_EQ(timer->getPercentage(), 100.f);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);

    // ProgressFromTo brings its own start and ignores the 100 reached before: halfway it stands at
    // 20 + 60 / 2 = 50.
    timer->runAction(ProgressFromTo::create(1.f, 20.f, 80.f));
    director().runFrames(30);
    EXPECT_NEAR(timer->getPercentage(), 50.f, 0.01f);
    director().runFrames(30);
    EXPECT_EQ(timer->getPercentage(), 80.f);

    // Reversing swaps the ends, so the action runs from 80 down to 20.
    ProgressFromTo* back = ProgressFromTo::create(1.f, 20.f, 80.f)->reverse();
    timer->runAction(back);
    director().runFrames(60);
    EXPECT_EQ(timer->getPercentage(), 20.f);
}

} // namespace
