/*
 * Checks how MotionStreak turns the movement of its node into a fading ribbon. The tests move the
 * node, step the director and read the recorded points; a point is taken during a frame, so a move
 * shows only after stepFrame. The drawing test looks at the result both as pixels and as recorded
 * triangles.
 */
#include "engine/2d/MotionStreak.h"

#include "engine/renderer/NullRenderer.h"
#include "engine/scene/Scene.h"

#include "tests/support/EngineTest.h"
#include "tests/support/RenderProbe.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class MotionStreakTest : public testsupport::EngineTest {
protected:
    // Runs the streak in a scene and steps one frame, so that the tests start with the scene
    // already live and no position set.
    MotionStreak* start(float fade, float minSegment, float stroke)
    {
        Scene* scene = Scene::create();
        MotionStreak* streak = MotionStreak::create(fade, minSegment, stroke, Color3B(255, 0, 0), nullptr);
        scene->addChild(streak);
        director().runWithScene(scene);
        director().stepFrame();
        return streak;
    }
};

TEST_F(MotionStreakTest, RecordsPointsAtLeastAMinimumSegmentApart)
{
    MotionStreak* streak = start(1.f, 5.f, 10.f);
    director().runFrames(3);
    EXPECT_TRUE(streak->getPoints().empty()); // nothing until the position is set

    streak->setPosition(10.f, 10.f);
    director().stepFrame();
    ASSERT_EQ(streak->getPoints().size(), 1u);
    streak->setPosition(13.f, 10.f); // closer than the minimum segment
    director().stepFrame();
    EXPECT_EQ(streak->getPoints().size(), 1u);
    // The distance counts from the last recorded point, not from the skipped one: 16 - 10 = 6
    // passes the minimum of 5, while 16 - 13 = 3 would not.
    streak->setPosition(16.f, 10.f);
    director().stepFrame();
    ASSERT_EQ(streak->getPoints().size(), 2u);
    EXPECT_EQ(streak->getPoints().back().position, Vec2(16.f, 10.f));

    streak->reset();
    EXPECT_TRUE(streak->getPoints().empty());
}

TEST_F(MotionStreakTest, PointsFadeAndDisappearAfterTheFadeTime)
{
    MotionStreak* streak = start(0.5f, 1.f, 10.f);
    for (int i = 0; i < 10; ++i) {
        streak->setPosition(10.f + 5.f * static_cast<float>(i), 20.f);
        director().stepFrame();
    }
    EXPECT_EQ(streak->getPoints().size(), 10u);
    // The first point has aged through the nine frames after its own, 9 / 60 = 0.15 seconds, well
    // within the fade time of 0.5.
    EXPECT_NEAR(streak->getPoints().front().age, 9.f / 60.f, 1e-4f);
    // Thirty frames last 0.5 seconds, the whole fade time. One point may still be left at the
    // resting place.
    director().runFrames(30); // the streak stands still: everything fades
    EXPECT_LE(streak->getPoints().size(), 1u);
}

TEST_F(MotionStreakTest, DrawsARibbonAlongThePath)
{
    MotionStreak* streak = start(10.f, 1.f, 10.f);
    for (int i = 0; i <= 4; ++i) {
        streak->setPosition(10.f + 20.f * static_cast<float>(i), 30.f);
        director().stepFrame();
    }
    testsupport::RenderProbe probe(100, 60);
    probe.render(director().getRunningScene());
    EXPECT_GT(probe.at(50, 30).r, 200);
    // The stroke of 10 is centred on the path at y = 30 and covers 25 to 35.
    EXPECT_GT(probe.at(50, 33).r, 200); // inside the stroke
    EXPECT_EQ(probe.at(50, 40).r, 0);   // outside it
    EXPECT_EQ(probe.at(5, 30).r, 0);

    NullRenderer recorder;
    director().getRunningScene()->visit(&recorder, Mat4::identity(), kVisitTransformDirty);
    ASSERT_EQ(recorder.getRecords().size(), 1u);
    const TrianglesCommand& mesh = recorder.getRecords()[0].triangles;
    // Five positions give five points with two vertices each, 10 in all. The four stretches
    // between them take two triangles each: 4 × 6 = 24 indices.
    EXPECT_EQ(mesh.vertices.size(), 10u);
    EXPECT_EQ(mesh.indices.size(), 24u);
    // The newest point is fully opaque, older ones fade.
    EXPECT_EQ(mesh.vertices.back().color.a, 255);
    EXPECT_LT(mesh.vertices.front().color.a, 255);
}

} // namespace
