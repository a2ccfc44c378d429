/*
 * Puts the form and camera singletons into a used state, then checks that creating a BaseScene
 * alone brings them back to empty. The new scene is never run, so the reset has to happen during
 * creation.
 */
#include "qenCore/scene/BaseScene.h"

#include "engine/base/RefPtr.h"
#include "qenCore/scene/BaseObject.h"
#include "qenCore/scene/CameraManager.h"
#include "qenCore/ui/UIManager.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using BaseSceneTest = testsupport::EngineTest;

TEST_F(BaseSceneTest, InitialisationDropsTheFormsAndResetsTheCamera)
{
    engine::Scene* previous = engine::Scene::create();
    director().runWithScene(previous);
    director().stepFrame();
    cc::UIManager& forms = cc::UIManager::getInstance();
    forms.initUISystem(previous);
    forms.runWithFormByName("map", 0);
    cc::CameraManager& camera = cc::CameraManager::getInstance();
    // Held until the end of the test, so the focus can only become null through the reset, not
    // because the object died.
    const engine::RefPtr<cc::BaseObject> followed = cc::BaseObject::create();
    camera.setFocusObject(followed.get());
    camera.setLimitRect(engine::Rect(0.f, 0.f, 100.f, 100.f));

    ASSERT_NE(cc::BaseScene::create(), nullptr);
    EXPECT_EQ(forms.getFormByName("map", cc::UIManager::kAllLayers), nullptr);
    EXPECT_EQ(forms.getRootNode(), nullptr);
    EXPECT_EQ(camera.getFocusObject(), nullptr);
    EXPECT_EQ(camera.getLimitRect().size, engine::Size());
}

} // namespace
