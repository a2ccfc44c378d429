/*
 * Prepares a level's scene: the board frames go into the shared cache before the in-level form
 * opens.
 */
#include "app/scenes/GameScene.h"

#include "app/BackKeyListener.h"
#include "app/scenes/SceneForm.h"
#include "engine/2d/SpriteFrameCache.h"
#include "game/data/StartupConfig.h"

namespace qen {

bool GameScene::init()
{
    if (!cc::BaseScene::init()) {
        return false;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The cache is shared between scenes, so a later level may find the file already loaded.
    if (!frames->isSpriteFramesWithFileLoaded("board.plist")) {
        frames->addSpriteFramesWithFile("board.plist");
    }
    openSceneForm(this, StartupConfig::getInstance().getGameFormName());
    BackKeyListener::addTo(this, BackKeyListener::Variant::Plain);
    return true;
}

} // namespace qen
