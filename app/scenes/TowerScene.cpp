/*
 * Builds the tower map: the scene base initialises first, then the form opens, then the back key
 * is hooked.
 */
#include "app/scenes/TowerScene.h"

#include "app/BackKeyListener.h"
#include "app/scenes/SceneForm.h"

namespace qen {

bool TowerScene::init()
{
    if (!cc::BaseScene::init()) {
        return false;
    }
    openSceneForm(this, "tower");
    BackKeyListener::addTo(this, BackKeyListener::Variant::Quit);
    return true;
}

} // namespace qen
