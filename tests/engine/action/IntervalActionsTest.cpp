/*
 * Checks actions that change a node over a fixed time: moves, turns, scales, skews, jumps, curves,
 * fades, tints and blinks. A table drives most of the value checks: each row prepares a fresh
 * node, starts an action on it and reads one property at three moments. The other tests cover
 * actions running together, reversing, cloning, early stops and paths with few or no points.
 * Frames last 1/60 s, so durations are chosen to end on whole frames. Actions kept across frames()
 * calls are held in RefPtr, because unowned objects are freed with a frame's pool.
 */
#include "ActionFixture.h"

#include "engine/action/Bezier.h"
#include "engine/action/Blink.h"
#include "engine/action/CardinalSpline.h"
#include "engine/action/Fade.h"
#include "engine/action/Jump.h"
#include "engine/action/Move.h"
#include "engine/action/Rotate.h"
#include "engine/action/Scale.h"
#include "engine/action/Skew.h"
#include "engine/action/Tint.h"

#include <functional>
#include <typeinfo>

namespace {

using actiontest::ActionFixture;

class IntervalActions : public ActionFixture {};

// One row: an action of 1 s started on a node in a given state, and a read-out of the node
// after 15, 30 and 60 frames (t = 0.25, 0.5, 1).
struct Row {
    const char* name;
    // Runs after the node joins the scene and before the action starts, so the action sees this
    // state as its start.
    std::function<void(engine::Node*)> setUp;
    // A factory rather than a ready action, so that the action is created just before it is run
    // and needs no owner while earlier rows use up frames.
    std::function<engine::FiniteTimeAction*()> make;
    std::function<float(const engine::Node*)> read;
    // Expected read-outs, compared to within 1e-3.
    float quarter, half, end;
};

float x(const engine::Node* n) { return n->getPositionX(); }
float y(const engine::Node* n) { return n->getPositionY(); }
void none(engine::Node*) {}
const engine::Vec2 kOrigin(0.f, 0.f);

TEST_F(IntervalActions, ValuesAtChosenTimes)
{
    using namespace engine;
    // Two control points, then the end point. BezierBy takes them as offsets from the start;
    // BezierTo takes them as positions, so its start at x = 100 gives 57.8125 at a quarter where
    // BezierBy from 0 gives 15.625.
    const BezierConfig curve{Vec2(0.f, 100.f), Vec2(100.f, 100.f), Vec2(100.f, 0.f)};
    // Three points make two segments of equal time, so t = 0.5 falls on the middle point.
    const std::vector<Vec2> path{Vec2(0.f, 0.f), Vec2(100.f, 0.f), Vec2(100.f, 100.f)};
    // Some rows need working out. Turning from 350 to 10 adds 20 and ends at 370, not 10. A start
    // of -270 counts as 90, so a quarter of the way to 0 is 67.5. Two jumps of height 50 put t =
    // 0.25 at the top of the first. JumpTo at a quarter is 10 + 5 + 40 * 4 * 0.25 * 0.75 = 45.
    // CatmullRomBy first dips 3.125 below its start of 20 before rising. Opacity is rounded: 63.75
    // reads 64 and 127.5 reads 128.
    const Row rows[] = {
        {"MoveTo", [](Node* n) { n->setPosition(Vec2(20.f, 0.f)); }, [] { return MoveTo::create(1.f, Vec2(100.f, 0.f)); }, x, 40.f, 60.f, 100.f},
        {"MoveBy", [](Node* n) { n->setPosition(Vec2(20.f, 0.f)); }, [] { return MoveBy::create(1.f, Vec2(-40.f, 0.f)); }, x, 10.f, 0.f, -20.f},
        {"MoveBy 3D z", none, [] { return MoveBy::create(1.f, Vec3(0.f, 0.f, 8.f)); }, [](const Node* n) { return n->getPositionZ(); }, 2.f, 4.f, 8.f},
        {"MoveTo 2D keeps z", [](Node* n) { n->setPositionZ(5.f); }, [] { return MoveTo::create(1.f, Vec2(4.f, 0.f)); }, [](const Node* n) { return n->getPositionZ(); }, 5.f, 5.f, 5.f},
        {"ScaleTo", none, [] { return ScaleTo::create(1.f, 3.f); }, [](const Node* n) { return n->getScaleY(); }, 1.5f, 2.f, 3.f},
        {"ScaleTo xy", none, [] { return ScaleTo::create(1.f, 2.f, 5.f); }, [](const Node* n) { return n->getScaleY(); }, 2.f, 3.f, 5.f},
        {"ScaleTo xyz", none, [] { return ScaleTo::create(1.f, 2.f, 2.f, 0.f); }, [](const Node* n) { return n->getScaleZ(); }, 0.75f, 0.5f, 0.f},
        {"ScaleBy", [](Node* n) { n->setScale(2.f); }, [] { return ScaleBy::create(1.f, 3.f); }, [](const Node* n) { return n->getScaleX(); }, 3.f, 4.f, 6.f},
        {"RotateTo the short way", [](Node* n) { n->setRotation(350.f); }, [] { return RotateTo::create(1.f, 10.f); }, [](const Node* n) { return n->getRotation(); }, 355.f, 360.f, 370.f},
        {"RotateTo from past a turn", [](Node* n) { n->setRotation(-270.f); }, [] { return RotateTo::create(1.f, 0.f); }, [](const Node* n) { return n->getRotation(); }, 67.5f, 45.f, 0.f},
        {"RotateBy", none, [] { return RotateBy::create(1.f, 720.f); }, [](const Node* n) { return n->getRotation(); }, 180.f, 360.f, 720.f},
        {"RotateBy 3D", none, [] { return RotateBy::create(1.f, Vec3(40.f, 0.f, 0.f)); }, [](const Node* n) { return n->getRotation3D().x; }, 10.f, 20.f, 40.f},
        {"RotateTo 3D", none, [] { return RotateTo::create(1.f, Vec3(0.f, 300.f, 0.f)); }, [](const Node* n) { return n->getRotation3D().y; }, -15.f, -30.f, -60.f},
        {"SkewTo", none, [] { return SkewTo::create(1.f, 40.f, 0.f); }, [](const Node* n) { return n->getSkewX(); }, 10.f, 20.f, 40.f},
        {"SkewBy", [](Node* n) { n->setSkewY(10.f); }, [] { return SkewBy::create(1.f, 0.f, -20.f); }, [](const Node* n) { return n->getSkewY(); }, 5.f, 0.f, -10.f},
        {"JumpBy height", none, [] { return JumpBy::create(1.f, Vec2(100.f, 0.f), 50.f, 2); }, y, 50.f, 0.f, 0.f},
        {"JumpBy x", none, [] { return JumpBy::create(1.f, Vec2(100.f, 0.f), 50.f, 2); }, x, 25.f, 50.f, 100.f},
        {"JumpTo", [](Node* n) { n->setPosition(Vec2(0.f, 10.f)); }, [] { return JumpTo::create(1.f, Vec2(0.f, 30.f), 40.f, 1); }, y, 45.f, 60.f, 30.f},
        {"BezierBy x", none, [&] { return BezierBy::create(1.f, curve); }, x, 15.625f, 50.f, 100.f},
        {"BezierBy y", none, [&] { return BezierBy::create(1.f, curve); }, y, 56.25f, 75.f, 0.f},
        {"BezierTo", [](Node* n) { n->setPosition(Vec2(100.f, 0.f)); }, [&] { return BezierTo::create(1.f, curve); }, x, 57.8125f, 62.5f, 100.f},
        {"CardinalSplineTo", [](Node* n) { n->setPosition(Vec2(500.f, 500.f)); }, [&] { return CardinalSplineTo::create(1.f, path, 0.f); }, x, 50.f, 100.f, 100.f},
        {"CatmullRomBy", [](Node* n) { n->setPosition(Vec2(10.f, 20.f)); }, [&] { return CatmullRomBy::create(1.f, path); }, y, 16.875f, 20.f, 120.f},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1.f); }, [](const Node* n) { return float(n->getOpacity()); }, 64.f, 128.f, 255.f},
        {"FadeOut", none, [] { return FadeOut::create(1.f); }, [](const Node* n) { return float(n->getOpacity()); }, 191.f, 128.f, 0.f},
        {"FadeTo", [](Node* n) { n->setOpacity(100); }, [] { return FadeTo::create(1.f, 200); }, [](const Node* n) { return float(n->getOpacity()); }, 125.f, 150.f, 200.f},
        {"TintTo", none, [] { return TintTo::create(1.f, 55, 0, 255); }, [](const Node* n) { return float(n->getColor().r); }, 205.f, 155.f, 55.f},
        {"TintBy past the top holds at 255", [](Node* n) { n->setColor(Color3B(200, 0, 0)); }, [] { return TintBy::create(1.f, 120, 0, 0); }, [](const Node* n) { return float(n->getColor().r); }, 230.f, 255.f, 255.f},
        {"TintBy down", [](Node* n) { n->setColor(Color3B(0, 100, 0)); }, [] { return TintBy::create(1.f, 0, -100, 0); }, [](const Node* n) { return float(n->getColor().g); }, 75.f, 50.f, 0.f},
    };
    for (const Row& row : rows) {
        // Names the row in a failure message, since the checks below are shared by the whole
        // table.
        SCOPED_TRACE(row.name);
        engine::Node* n = engine::Node::create();
        // The scene owns the node from here on, which keeps the plain pointer valid until
        // removeFromParent().
        scene->addChild(n);
        row.setUp(n);
        n->runAction(row.make());
        frames(15);
        EXPECT_NEAR(row.read(n), row.quarter, 1e-3f);
        frames(15);
        EXPECT_NEAR(row.read(n), row.half, 1e-3f);
        frames(30);
        EXPECT_NEAR(row.read(n), row.end, 1e-3f);
        // The action must have left the node by frame 60, not merely have reached its end value.
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

// Relative actions add their change to the position instead of writing an absolute one, so three
// at once do not overwrite each other. The sums are x = 30 + 0 + 5 and y = 0 + 20 + 5; the jump's
// arc is back to zero at its end.
TEST_F(IntervalActions, RelativeMovesAddUp)
{
    node->runAction(engine::MoveBy::create(0.5f, engine::Vec2(30.f, 0.f)));
    node->runAction(engine::JumpBy::create(0.5f, engine::Vec2(0.f, 20.f), 10.f, 1));
    node->runAction(engine::BezierBy::create(0.5f, {engine::Vec2(), engine::Vec2(), engine::Vec2(5.f, 5.f)}));
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 35.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 25.f);
}

TEST_F(IntervalActions, BlinkTogglesAndRestoresVisibility)
{
    node->runAction(engine::Blink::create(1.f, 5));
    // Each blink is 12 frames: hidden for the first 6, shown for the last 6. Look in the
    // middle of each half.
    std::vector<bool> seen;
    // Shifts the samples to frames 3, 9, 15 and so on up to 57, away from the frames where
    // visibility flips.
    frames(3);
    for (int i = 0; i < 10; ++i) {
        seen.push_back(node->isVisible());
        frames(6);
    }
    frames(60);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false, true, false, true, false, true}));
    EXPECT_TRUE(node->isVisible());

    node->setVisible(false);
    node->runAction(engine::Blink::create(1.f, 3));
    // Three blinks take 20 frames each, so frame 18 lies in the shown half of the first one. The
    // hidden state checked below can therefore only come from the stop, not from the blink.
    frames(18);
    node->stopAllActions();
    EXPECT_FALSE(node->isVisible()) << "stopping early restores the visibility it had";
}

TEST_F(IntervalActions, ReversesReturnToTheStart)
{
    using namespace engine;
    node->setPosition(Vec2(7.f, 9.f));
    node->setScale(2.f);
    // Mid-range channels leave room for the tint below: 150, 40 and 110 stay within 0 to 255. A
    // channel held at a limit would not come back to 100 on the reverse.
    node->setColor(Color3B(100, 100, 100));
    const std::vector<Vec2> path{Vec2(0.f, 0.f), Vec2(30.f, 10.f), Vec2(50.f, -20.f)};
    const std::vector<RefPtr<FiniteTimeAction>> actions = {
        MoveBy::create(0.2f, Vec2(10.f, -4.f)),
        MoveBy::create(0.2f, Vec3(1.f, 2.f, 3.f)),
        ScaleBy::create(0.2f, 4.f),
        RotateBy::create(0.2f, 33.f),
        SkewBy::create(0.2f, 5.f, 6.f),
        JumpBy::create(0.2f, Vec2(20.f, 5.f), 30.f, 3),
        BezierBy::create(0.2f, {Vec2(5.f, 40.f), Vec2(30.f, -10.f), Vec2(40.f, 10.f)}),
        CardinalSplineBy::create(0.2f, path, 0.2f),
        CatmullRomBy::create(0.2f, path),
        TintBy::create(0.2f, 50, -60, 10),
    };
    // Each pair must bring the node back, so the next action starts from the same state and the
    // same expectations serve for all of them.
    for (FiniteTimeAction* action : actions) {
        // Taken before the action has run, so the reverse cannot depend on a recorded start. The
        // RefPtr keeps it alive for the 12 frames until it is used.
        RefPtr<FiniteTimeAction> back = action->reverse();
        ASSERT_NE(back, nullptr);
        node->runAction(action);
        frames(12);
        node->runAction(back);
        frames(12);
        EXPECT_NEAR(node->getPositionX(), 7.f, 1e-3f);
        EXPECT_NEAR(node->getPositionY(), 9.f, 1e-3f);
        EXPECT_NEAR(node->getPositionZ(), 0.f, 1e-3f);
        EXPECT_NEAR(node->getScaleX(), 2.f, 1e-5f);
        EXPECT_NEAR(node->getRotation(), 0.f, 1e-4f);
        EXPECT_NEAR(node->getSkewX(), 0.f, 1e-4f);
        EXPECT_EQ(node->getColor(), Color3B(100, 100, 100));
    }
    // Absolute actions have no reverse, except a path, which is walked back.
    EXPECT_EQ(MoveTo::create(1.f, Vec2())->reverse(), nullptr);
    EXPECT_EQ(ScaleTo::create(1.f, 2.f)->reverse(), nullptr);
    EXPECT_EQ(RotateTo::create(1.f, 2.f)->reverse(), nullptr);
    EXPECT_EQ(FadeTo::create(1.f, 2)->reverse(), nullptr);
    // The fades are an exception too: each one's reverse is the other.
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1.f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1.f)->reverse()), nullptr);
    CardinalSplineTo* walkedBack = CardinalSplineTo::create(1.f, path, 0.f)->reverse();
    // Walking back visits the same points in opposite order, so the last one comes first.
    EXPECT_EQ(walkedBack->getPoints().front(), path.back());
}

TEST_F(IntervalActions, SplineEdgeCases)
{
    // An empty path has no position to give, so create() returns null.
    EXPECT_EQ(engine::CardinalSplineTo::create(1.f, {}, 0.f), nullptr);
    EXPECT_EQ(engine::CatmullRomBy::create(1.f, {}), nullptr);
    // With a single point there is no segment to travel: the node is already there after 10 of the
    // 30 frames. The last argument is the tension.
    node->runAction(engine::CardinalSplineTo::create(0.5f, {engine::Vec2(3.f, 4.f)}, -1.f));
    frames(10);
    EXPECT_EQ(node->getPosition(), engine::Vec2(3.f, 4.f));
    const std::vector<engine::Vec2> points{engine::Vec2(0.f, 0.f), engine::Vec2(10.f, 0.f), engine::Vec2(10.f, 10.f),
                                           engine::Vec2(0.f, 10.f)};
    // Tension shapes the curve between points but never moves it off them. Four points make three
    // segments, so point i is reached at t = i / 3, with both ends included.
    for (float tension : {-1.f, 0.f, 0.5f, 1.f})
        for (std::size_t i = 0; i < points.size(); ++i) {
            const engine::Vec2 p = engine::cardinalSplinePoint(points, tension, static_cast<float>(i) / 3.f);
            EXPECT_NEAR(p.x, points[i].x, 1e-4f);
            EXPECT_NEAR(p.y, points[i].y, 1e-4f);
        }
}

TEST_F(IntervalActions, ClonesAreFreshAndKeepTheTag)
{
    using namespace engine;
    const std::vector<RefPtr<FiniteTimeAction>> actions = {
        MoveTo::create(0.5f, Vec2(10.f, 0.f)), MoveBy::create(0.5f, Vec2(10.f, 0.f)), ScaleTo::create(0.5f, 2.f),
        RotateTo::create(0.5f, 90.f),          SkewTo::create(0.5f, 1.f, 2.f),         JumpTo::create(0.5f, Vec2(), 5.f, 1),
        BezierTo::create(0.5f, {}),            CatmullRomTo::create(0.5f, {Vec2()}),   FadeOut::create(0.5f),
        TintTo::create(0.5f, 1, 2, 3),         Blink::create(0.5f, 2),
    };
    for (FiniteTimeAction* action : actions) {
        action->setTag(77);
        node->runAction(action);
        // Three of 30 frames give the original a target and some elapsed time, which the copy must
        // not inherit.
        frames(3);
        FiniteTimeAction* copy = action->clone();
        // Compares the dynamic types, so a clone() that built only a base class would fail.
        EXPECT_EQ(typeid(*copy), typeid(*action));
        EXPECT_EQ(copy->getTag(), 77);
        EXPECT_EQ(copy->getDuration(), 0.5f);
        EXPECT_EQ(copy->getTarget(), nullptr);
        EXPECT_EQ(static_cast<ActionInterval*>(copy)->getElapsed(), 0.f);
        // Clears the node so that the next action does not run beside this one.
        node->stopAllActions();
    }
}

} // namespace
