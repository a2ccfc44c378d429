/*
 * Drives CameraManager instances of its own, apart from the shared one, through the two situations
 * a scene meets: nothing to follow and no limits, then an actor to follow inside a limit
 * rectangle. The camera moves in doLogic only after active has been called.
 */
#include "qenCore/scene/CameraManager.h"

#include "engine/base/RefPtr.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/scene/BaseObject.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraManager, SceneResetLeavesNothingToFollowAndNoLimits)
{
    cc::CameraManager cameras;
    engine::RefPtr<cc::BaseObject> actor = cc::BaseObject::create();
    cameras.setFocusObject(actor.get());
    cameras.setLimitRect(engine::Rect(0.f, 0.f, 10.f, 10.f));
    // What every scene does when it is built.
    cameras.setFocusObject(nullptr);
    cameras.setLimitRect(engine::Rect());
    cameras.setLimitByMap(true);
    cameras.active();
    // The point lies far outside the earlier 10 x 10 limit. An empty rectangle means no limit,
    // even with limiting switched on.
    cameras.lookTo({5000.f, -5000.f}, true);
    EXPECT_EQ(cameras.getLookAtPoint(), engine::Vec2(5000.f, -5000.f));
    cameras.doLogic(); // no focus object: stays
    EXPECT_EQ(cameras.getLookAtPoint(), engine::Vec2(5000.f, -5000.f));
}

TEST(CameraManager, FollowsItsFocusInsideTheLimits)
{
    cc::CameraManager cameras;
    engine::RefPtr<cc::BaseObject> actor = cc::BaseObject::create();
    actor->setPosition(100.f, 50.f);
    cameras.setFocusObject(actor.get());
    cameras.doLogic(); // inactive: nothing
    EXPECT_EQ(cameras.getLookAtPoint(), engine::Vec2(0.f, 0.f));
    cameras.active();
    // Following is gradual, so many steps are run to come within 0.001 of the actor.
    for (int i = 0; i < 200; ++i) {
        cameras.doLogic();
    }
    EXPECT_NEAR(cameras.getLookAtPoint().x, 100.f, 1e-3f);
    EXPECT_TRUE(cameras.isInCameraRect(actor.get()));

    cameras.setLimitRect(engine::Rect(0.f, 0.f, 60.f, 40.f));
    cameras.setLimitByMap(true);
    cameras.updateCamera(true);
    // The actor at (100, 50) is beyond the limit on both axes, so the look-at point stops at the
    // corner (60, 40).
    EXPECT_EQ(cameras.getLookAtPoint(), engine::Vec2(60.f, 40.f));

    const engine::Size design = cc::GlobleConfig::getInstance().getDesignResolutionSize();
    // A whole design width to the right of the look-at point is out of view.
    actor->setPosition(60.f + design.width, 40.f);
    EXPECT_FALSE(cameras.isInCameraRect(actor.get()));
    EXPECT_FALSE(cameras.isInCameraRect(nullptr));
}

} // namespace
