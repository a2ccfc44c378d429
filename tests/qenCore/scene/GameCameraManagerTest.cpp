/*
 * Drives GameCameraManager with a plain engine node as its camera and reads the outcome from that
 * node and from the manager's own queries. A typical test places the camera, sets a follow mode
 * with its target and limits, lets repeated updates settle, then checks the position. Scale,
 * offset and view rectangle all depend on the camera's height, so expected values are worked out
 * from the design resolution and the start distance, not from fixed screen sizes.
 */
#include "qenCore/scene/GameCameraManager.h"

#include "engine/2d/Camera.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/scene/BaseObject.h"

#include <gtest/gtest.h>

namespace {

using cc::GameCameraManager;

engine::Size design()
{
    return cc::GlobleConfig::getInstance().getDesignResolutionSize();
}

// Height at which the scale is 1. The scale is this distance divided by the camera's z, so half
// the height gives scale 2.
float startDistance()
{
    return design().height / 1.1566f;
}

class GameCameraManagerTest : public ::testing::Test {
protected:
    // A camera at its start distance above (x, y).
    void placeCamera(float x, float y)
    {
        camera = engine::Node::create();
        // The fixture's RefPtr holds the node for the length of the test, while the manager is
        // handed a plain pointer. Calling this again replaces both the node and the manager's
        // camera.
        camera->setPosition3D(engine::Vec3(x, y, startDistance()));
        cameras.initWithCamera(camera.get());
    }
    // Runs updates until the camera settles.
    void settle()
    {
        // The count is fixed; nothing here checks for convergence. Tests that compare positions
        // with EXPECT_EQ therefore need the camera to land exactly on its target within 200
        // updates, not just close to it.
        for (int i = 0; i < 200; ++i) {
            cameras.update();
        }
    }

    GameCameraManager cameras;
    engine::RefPtr<engine::Node> camera;
};

TEST_F(GameCameraManagerTest, WithoutACameraTheQueriesGiveTheNoCameraAnswers)
{
    EXPECT_EQ(cameras.getCameraScale(), 0.f);
    EXPECT_EQ(cameras.getCameraOffset(), engine::Vec2(0.f, 0.f));
    // With no camera the view is not empty: it is the whole design area at the origin, although
    // the scale is 0.
    const engine::Rect view = cameras.getCameraSceneRect();
    EXPECT_EQ(view.origin, engine::Vec2(0.f, 0.f));
    EXPECT_EQ(view.size.width, design().width);
    EXPECT_EQ(view.size.height, design().height);
    cameras.update(); // harmless
    // The range runs past the four named sides, and each type answers -1, meaning no limit is set.
    for (int type = -1; type <= 4; ++type) {
        EXPECT_EQ(cameras.getCameraStaticLimit(type), -1);
    }
}

TEST_F(GameCameraManagerTest, ScaleAndOffsetFollowTheCameraDistance)
{
    int moves = 0;
    // Set before the camera is placed, because initWithCamera itself reports one move and a later
    // callback would miss it.
    cameras.setCameraMovedCallback([&moves] { ++moves; });
    placeCamera(1000.f, 600.f);
    EXPECT_EQ(moves, 1);
    EXPECT_NEAR(cameras.getCameraScale(), 1.f, 1e-6f);
    // The offset is the lower left corner of the view: at scale 1 it lies half a design size away
    // from the camera's centre.
    EXPECT_NEAR(cameras.getCameraOffset().x, 1000.f - design().width / 2, 1e-3f);
    EXPECT_NEAR(cameras.getCameraOffset().y, 600.f - design().height / 2, 1e-3f);

    cameras.setCameraScale(2.f);
    EXPECT_NEAR(camera->getPositionZ(), startDistance() / 2, 1e-3f);
    EXPECT_NEAR(cameras.getCameraScale(), 2.f, 1e-5f);
    // At scale 2 the view is half the design width, so its left edge is a quarter of the design
    // width from the centre at 1000.
    EXPECT_NEAR(cameras.getCameraLeft(), 1000.f - design().width / 4, 1e-3f);
    const engine::Rect view = cameras.getCameraSceneRect();
    EXPECT_NEAR(view.size.width, design().width / 2, 1e-3f);
}

TEST_F(GameCameraManagerTest, InitCreatesAPerspectiveCameraAtTheStartDistance)
{
    engine::RefPtr<engine::Node> world = engine::Node::create();
    int moves = 0;
    cameras.setCameraMovedCallback([&moves] { ++moves; });
    cameras.init(world.get(), static_cast<unsigned short>(engine::CameraFlag::USER1));
    auto* created = dynamic_cast<engine::Camera*>(cameras.getCamera());
    // Stops the test here if the created node is no engine::Camera, since the lines below
    // dereference the result of the cast.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getParent(), world.get());
    EXPECT_EQ(created->getCameraFlag(), engine::CameraFlag::USER1);
    EXPECT_EQ(created->getFieldOfView(), 60.f);
    EXPECT_EQ(created->getFarPlane(), 1000.f);
    EXPECT_EQ(created->getPosition3D(), engine::Vec3(0.f, 0.f, startDistance()));
    EXPECT_NEAR(cameras.getCameraScale(), 1.f, 1e-6f);
    EXPECT_EQ(moves, 1);
}

TEST_F(GameCameraManagerTest, FixedPointIsReachedAndNoLimitNeverClamps)
{
    placeCamera(0.f, 0.f);
    cameras.setFollowMode(GameCameraManager::FixedPoint);
    // No limit or bounding rectangle has been set, so even a far target with a negative coordinate
    // must be reached unchanged.
    cameras.setFixedPoint({-5000.f, 7000.f});
    settle();
    EXPECT_EQ(camera->getPosition(), engine::Vec2(-5000.f, 7000.f));
    EXPECT_TRUE(cameras.getCameraSceneRect().containsPoint({-5000.f, 7000.f}));
}

// Limits hold the edges of the view, not its centre. A right limit of 2000 therefore stops the
// camera at 2000 - halfW, and a left limit of 0 stops it at halfW.
TEST_F(GameCameraManagerTest, StaticLimitsAndBoundingRectangleKeepTheViewInside)
{
    const float halfW = design().width / 2;
    const float halfH = design().height / 2;
    struct Case {
        const char* what;
        int limitType; // -1: none
        int limitValue;
        // With 0 the rectangle is set but does not clamp: the "left" row keeps y at 0, where
        // BoundAll would raise it to halfH.
        int boundingKind;
        engine::Vec2 wanted;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {"left", GameCameraManager::Left, 0, 0, {-100.f, 0.f}, {halfW, 0.f}},
        {"right", GameCameraManager::Right, 2000, 0, {5000.f, 0.f}, {2000.f - halfW, 0.f}},
        {"bottom", GameCameraManager::Bottom, 0, 0, {0.f, -300.f}, {0.f, halfH}},
        {"top", GameCameraManager::Top, 3000, 0, {0.f, 9000.f}, {0.f, 3000.f - halfH}},
        {"bound sides", -1, 0, GameCameraManager::BoundLeftRight, {-4000.f, -4000.f}, {halfW, -4000.f}},
        {"bound ends", -1, 0, GameCameraManager::BoundBottomTop, {-4000.f, -4000.f}, {-4000.f, halfH}},
        {"bound all", -1, 0, GameCameraManager::BoundAll, {-4000.f, -4000.f}, {halfW, halfH}},
    };
    for (const Case& c : cases) {
        // The rows share one manager, so a limit must not outlast its row. A left limit of 0 kept
        // from the first row would move x in the "top" row from 0 to halfW.
        placeCamera(0.f, 0.f);
        cameras.setBoundingRect(engine::Rect(0.f, 0.f, 4000.f, 4000.f), c.boundingKind);
        cameras.setCameraStaticLimit(c.limitType, c.limitValue);
        cameras.setFollowMode(GameCameraManager::FixedPoint);
        cameras.setFixedPoint(c.wanted);
        settle();
        EXPECT_NEAR(camera->getPositionX(), c.expected.x, 1e-2f) << c.what;
        EXPECT_NEAR(camera->getPositionY(), c.expected.y, 1e-2f) << c.what;
    }
}

TEST_F(GameCameraManagerTest, FollowsTheFocusObjectWithItsOffset)
{
    placeCamera(0.f, 0.f);
    engine::RefPtr<cc::BaseObject> actor = cc::BaseObject::create();
    actor->setPosition(300.f, 400.f);
    cameras.setFollowMode(GameCameraManager::FollowFocus);
    cameras.update(); // no focus object: stays
    EXPECT_EQ(camera->getPosition(), engine::Vec2(0.f, 0.f));
    cameras.setFocusObject(actor.get());
    cameras.setFocusOffset({10.f, -20.f});
    settle();
    // Object position plus offset: 300 + 10 and 400 - 20.
    EXPECT_EQ(camera->getPosition(), engine::Vec2(310.f, 380.f));

    // Drops the focus object while the actor is still alive, and puts the follow mode back to
    // KeepPosition.
    cameras.clear();
    EXPECT_EQ(cameras.getFocusObject(), nullptr);
    EXPECT_EQ(cameras.getFollowMode(), GameCameraManager::KeepPosition);
}

} // namespace
