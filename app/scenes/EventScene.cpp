/*
 * Opens the form the start-up configuration names for events, after the base scene has
 * initialised.
 */
#include "app/scenes/EventScene.h"

#include "app/scenes/SceneForm.h"
#include "game/data/StartupConfig.h"

namespace qen {

bool EventScene::init()
{
    if (!cc::BaseScene::init()) {
        return false;
    }
    openSceneForm(this, StartupConfig::getInstance().getEventFormName());
    return true;
}

} // namespace qen
