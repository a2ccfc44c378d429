/*
 * Drives path data through a live scene and checks where a particle node ends up and which events
 * fire. A test builds a path, registers it with the manager under its name, then runs it on the
 * node by that name and steps frames, so registration has to come before the run. Progress is
 * measured in frames, 30 of them making one half-second pass. Whether a path is still going is
 * read from the actions on the node that carry the path tag.
 */
#include "qenCore/particle/ExtendParticleDataManager.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "qenCore/particle/ParticleNode.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using cc::ExtendParticleDataManager;
using cc::ParticleNode;
using cc::PathData;
using cc::PathPointData;

constexpr int kTag = ExtendParticleDataManager::kPathActionTag;

// A running scene holding a group at (50, 50) with one particle node inside it, started at
// (100, 200); half-second path points moving 10 units along x.
class ExtendParticlePathsTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Fixes the seed of the drand48 family, so draws taken from it repeat from one run to the
        // next.
        srand48(2024);
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().stepFrame();
        group = ParticleNode::create();
        group->setPosition(50.f, 50.f);
        group->setOwner(group);
        scene->addChild(group);
        node = ParticleNode::create();
        // The owner decides the position reported with events: the last test expects (150, 250)
        // with this owner and (0, 0) once it is null.
        node->setOwner(group);
        node->setStartPosition({100.f, 200.f, 0.f});
        group->addChild(node);
    }
    void TearDown() override
    {
        // The references go before the base fixture tears down, so these members release no node
        // after that.
        node = nullptr;
        group = nullptr;
        scene = nullptr;
        EngineTest::TearDown();
    }

    static PathData pathOf(const std::string& name, bool loop, bool reRandomise, int repeat)
    {
        PathData path;
        path.name = name;
        path.loopForever = loop;
        path.reRandomise = reRandomise;
        path.repeatCount = repeat;
        // Added to the node's start position when a path begins: (100, 200) + (5, 6) puts the node
        // at (105, 206) before any frame has run.
        path.startOffset = {5.f, 6.f, 0.f};
        PathPointData point;
        point.duration = 0.5f;
        point.move = {10.f, 0.f, 0.f};
        path.points = {point};
        return path;
    }

    // x after each of `passes` half-second passes.
    std::vector<float> passEnds(int passes)
    {
        std::vector<float> ends;
        for (int i = 0; i < passes; ++i) {
            director().runFrames(30);
            ends.push_back(node->getPositionX());
        }
        return ends;
    }

    // Asks for exactly one action, so two runs stacked under the same tag would not count as
    // running.
    bool pathRunning() const { return node->getNumberOfRunningActionsByTag(kTag) == 1; }

    ExtendParticleDataManager manager;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<ParticleNode> group;
    engine::RefPtr<ParticleNode> node;
};

TEST_F(ExtendParticlePathsTest, PlainPathRepeatsItsCountAndStops)
{
    manager.addPathData(pathOf("p", false, false, 2));
    manager.runPathToNode("p", node);
    EXPECT_EQ(node->getPositionX(), 105.f);
    EXPECT_EQ(node->getPositionY(), 206.f);
    EXPECT_TRUE(pathRunning());
    const std::vector<float> ends = passEnds(2);
    EXPECT_NEAR(ends[0], 115.f, 0.1f);
    EXPECT_NEAR(ends[1], 125.f, 0.1f);
    // A few frames past the second pass show that the action is gone and that x rests at exactly
    // 105 + 2 * 10 = 125.
    director().runFrames(5);
    EXPECT_EQ(node->getPositionX(), 125.f);
    EXPECT_FALSE(pathRunning());
}

TEST_F(ExtendParticlePathsTest, LoopingPathGoesOnForever)
{
    manager.addPathData(pathOf("p", true, false, 1));
    manager.runPathToNode("p", node);
    // Four passes although the repeat count is 1, since looping overrides the count. Moves add up:
    // 105 + 4 * 10 = 145, where a restart at each pass would give 115.
    const std::vector<float> ends = passEnds(4);
    EXPECT_NEAR(ends[3], 145.f, 0.1f) << "each pass moves on from the last";
    EXPECT_TRUE(pathRunning());
}

TEST_F(ExtendParticlePathsTest, ReRandomisedPathDrawsEachPassAnewThenStops)
{
    PathData path = pathOf("p", false, true, 3);
    // A move of 10 with variance 4 gives 6 to 14 units per pass; the bounds below add 0.1 of
    // slack.
    path.points[0].moveVariance = {4.f, 0.f, 0.f};
    manager.addPathData(path);
    manager.runPathToNode("p", node);
    const std::vector<float> ends = passEnds(3);
    const float d1 = ends[0] - 105.f;
    const float d2 = ends[1] - ends[0];
    const float d3 = ends[2] - ends[1];
    for (float d : {d1, d2, d3}) {
        EXPECT_GE(d, 5.9f);
        EXPECT_LE(d, 14.1f);
    }
    // Two equal passes are tolerated; three would mean that one draw served the whole run.
    EXPECT_FALSE(d1 == d2 && d2 == d3) << d1;
    director().runFrames(5);
    EXPECT_FALSE(pathRunning());
}

TEST_F(ExtendParticlePathsTest, LoopingReRandomisedPathRestartsFromANewStartEachPass)
{
    PathData path = pathOf("p", true, true, 1);
    path.startOffsetVariance = {3.f, 0.f, 0.f};
    manager.addPathData(path);
    manager.runPathToNode("p", node);
    std::vector<float> middles;
    for (int pass = 0; pass < 5; ++pass) {
        // The first 15 frames reach the middle of pass one, and each further 30 land in the middle
        // of the next. Starts lie in 102 to 108 and half a move adds 5, so x stays within 107 to
        // 113, plus slack. Without a restart the second middle would be at least 117.
        director().runFrames(pass == 0 ? 15 : 30);
        middles.push_back(node->getPositionX());
        // Half a pass from a start of 105 +- 3.
        EXPECT_GE(node->getPositionX(), 106.5f);
        EXPECT_LE(node->getPositionX(), 113.5f);
    }
    EXPECT_NE(middles[0], middles[1]);
    EXPECT_TRUE(pathRunning());
}

TEST_F(ExtendParticlePathsTest, MissingOrEmptyPathsRunNothing)
{
    // A position away from the start position, so that any placement by the unknown path would
    // show.
    node->setPosition(1.f, 2.f);
    manager.runPathToNode("nowhere", node);
    EXPECT_EQ(node->getPositionX(), 1.f);
    EXPECT_EQ(manager.getPathAction("nowhere", node), nullptr);

    PathData empty = pathOf("empty", true, true, 1);
    empty.points.clear();
    manager.addPathData(empty);
    EXPECT_EQ(manager.getPathAction("empty", node), nullptr);
    manager.runPathToNode("empty", node);
    EXPECT_FALSE(pathRunning());

    // A negative repeat count still applies the start offset, but leaves no action on the node.
    manager.addPathData(pathOf("never", false, false, -2));
    manager.runPathToNode("never", node);
    EXPECT_EQ(node->getPositionX(), 105.f) << "placed, but no pass runs";
    EXPECT_FALSE(pathRunning());
}

TEST_F(ExtendParticlePathsTest, CurvesTransformsAndEventsRunAlongsideTheMove)
{
    struct Fired {
        int type;
        std::string text;
        int number;
        float x, y;
    };
    std::vector<Fired> fired;
    for (int type : {0, 5}) {
        // Both types append to the same vector by reference, so its order is the order of firing,
        // and clearing it later affects what these same callbacks fill.
        manager.registGlobleParticleEventCallBack(
            type, [&fired](int t, const std::string& text1, int number, float, const std::string&, engine::Node*,
                           engine::Node*, float x, float y) { fired.push_back({t, text1, number, x, y}); });
    }
    PathData path = pathOf("p", false, false, 1);
    path.startOffset = {};
    PathPointData& point = path.points[0];
    point.segmentType = 1;
    // The move is relative to the start: (100, 200) + (20, 10) ends at (120, 210), whatever route
    // the control points give.
    point.move = {20.f, 10.f, 0.f};
    point.control1 = {0.f, 10.f, 0.f};
    point.control2 = {20.f, 10.f, 0.f};
    point.easeType = cc::EaseSineInOut;
    // The vector in each of these three is the value the node must have reached when the segment
    // ends.
    point.rotation = {false, true, cc::EaseNone, {0.f, 0.f, 90.f}, {}};
    point.scale = {false, true, cc::EaseQuadraticOut, {2.f, 3.f, 1.f}, {}};
    point.skew = {true, true, cc::EaseNone, {10.f, 5.f, 0.f}, {}};
    cc::EventData spawn;
    spawn.type = 5.f;
    spawn.text1 = "puff";
    spawn.number = 3;
    cc::EventData sound;
    sound.type = 0.f;
    // The list order matters: the checks below expect the type 5 event at index 0 and the type 0
    // event at index 1.
    point.events = {spawn, sound};
    manager.addPathData(path);

    manager.runPathToNode("p", node);
    director().runFrames(1);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].type, 5);
    EXPECT_EQ(fired[0].text, "puff");
    EXPECT_EQ(fired[0].number, 3);
    // 100 + 50 and 200 + 50. The tolerance covers the little the node has moved in the first
    // frame.
    EXPECT_NEAR(fired[0].x, 150.f, 0.5f) << "the node's origin in the group's parent's space";
    EXPECT_NEAR(fired[0].y, 250.f, 0.5f);
    EXPECT_EQ(fired[1].x, 0.f) << "sound events carry no position";

    // 41 frames in all, past the 30 of the segment, so the end values are settled.
    director().runFrames(40);
    EXPECT_EQ(fired.size(), 2u) << "events fire once, when their segment starts";
    EXPECT_FLOAT_EQ(node->getPositionX(), 120.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 210.f);
    EXPECT_FLOAT_EQ(node->getRotation3D().z, 90.f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.f);
    EXPECT_FLOAT_EQ(node->getSkewX(), 10.f);

    // Without an owner the position is (0, 0).
    node->setOwner(nullptr);
    fired.clear();
    manager.runPathToNode("p", node);
    director().runFrames(1);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].x, 0.f);
    EXPECT_EQ(fired[0].y, 0.f);
}

} // namespace
