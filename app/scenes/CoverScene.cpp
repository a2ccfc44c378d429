/*
 * Opens the cover form once the base scene has initialised.
 */
#include "app/scenes/CoverScene.h"

#include "app/scenes/SceneForm.h"

namespace qen {

bool CoverScene::init()
{
    if (!cc::BaseScene::init()) {
        return false;
    }
    openSceneForm(this, "cover");
    return true;
}

} // namespace qen
