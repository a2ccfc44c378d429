/*
 * Builds the level map: the scene base initialises first, then the form opens, then the back key
 * is hooked.
 */
#include "app/scenes/MainScene.h"

#include "app/BackKeyListener.h"
#include "app/scenes/SceneForm.h"

namespace qen {

bool MainScene::init()
{
    if (!cc::BaseScene::init()) {
        return false;
    }
    openSceneForm(this, "map");
    BackKeyListener::addTo(this, BackKeyListener::Variant::Quit);
    return true;
}

} // namespace qen
