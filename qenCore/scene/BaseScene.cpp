/*
 * Resets the state that process-wide managers would otherwise carry over from the previous scene,
 * once the engine's own initialisation has succeeded.
 */
#include "qenCore/scene/BaseScene.h"

#include "qenCore/scene/CameraManager.h"
#include "qenCore/ui/UIManager.h"

namespace cc {

bool BaseScene::init()
{
    if (!engine::Scene::init()) {
        return false;
    }
    UIManager::getInstance().clear();
    CameraManager& camera = CameraManager::getInstance();
    camera.setFocusObject(nullptr);
    camera.setLimitRect(engine::Rect());
    return true;
}

} // namespace cc
