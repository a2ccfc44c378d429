/*
 * Shows a cover picture over opaque black, seeds random numbers, sets up audio and, after a short
 * delay, begins per-frame updates. Each update passes the step counter to runStep and then
 * advances it, which spreads the loading over frames; steps without a case pass idle. The order
 * matters: scenes are registered at step 5, well before step 60 asks for the cover state.
 */
#include "app/scenes/PreloadScene.h"

#include "app/RuntimeConfigManager.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Sprite.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Director.h"
#include "game/data/CallBackSystem.h"
#include "game/data/GameData.h"
#include "qenCore/scene/GameStateManager.h"
#include "qenCore/sound/SoundManager.h"
#include "qenCore/tools/Math.h"

namespace qen {

bool PreloadScene::init()
{
    if (!cc::BaseScene::init()) {
        return false;
    }
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255)));

    const engine::Director& director = engine::Director::getInstance();
    // Without the picture the scene stays black and loading still goes ahead.
    if (engine::Sprite* cover = engine::Sprite::create(kCoverPicture)) {
        const engine::Vec2 origin = director.getVisibleOrigin();
        const engine::Size size = director.getVisibleSize();
        cover->setPosition(origin.x + size.width * 0.5f, origin.y + size.height * 0.5f);
        addChild(cover, 10);
    }

    cc::Math::randomize();
    cc::SoundManager& sound = cc::SoundManager::getInstance();
    sound.setAudioCountPerFrame(1);
    sound.setAudioCountLimitEnabled(true);
    sound.setMusicVolume(0.5f);

    // Until the delay ends no update is scheduled, so _step stays at 0.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelaySeconds),
                                       engine::CallFunc::create([this] { scheduleUpdate(); })));
    return true;
}

void PreloadScene::update(float)
{
    // Run before counting: the first update does step 0 and the 61st does step 60.
    runStep(_step);
    ++_step;
}

void PreloadScene::runStep(std::int32_t step)
{
    switch (step) {
    case kFirstStep:
        CallBackSystem::getInstance().cleanAllCallBack();
        break;
    case kSceneRegistryStep:
        RuntimeConfigManager::getInstance().registerScenes();
        break;
    case kPlayerStateStep:
        GameData::getInstance().load();
        break;
    case kCoverStep:
        cc::GameStateManager::getInstance().setGameState(RuntimeConfigManager::kStateCover, false, nullptr);
        break;
    default:
        break;
    }
}

} // namespace qen
