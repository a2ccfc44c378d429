/*
 * Carries player settings between the UserDefault store and the live objects. The sound manager
 * holds the current sound switches, so load must run before saveMusic, which would otherwise
 * overwrite the stored choices with whatever the manager holds.
 */
#include "game/data/GameData.h"

#include "engine/platform/UserDefault.h"
#include "game/data/TimeSystem.h"
#include "qenCore/sound/SoundManager.h"

void GameData::load()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    cc::SoundManager& sound = cc::SoundManager::getInstance();
    sound.setMusicCanPlay(store->getBoolForKey(kMusicKey, true));
    sound.setSoundCanPlay(store->getBoolForKey(kSoundKey, true));
}

void GameData::saveMusic()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const cc::SoundManager& sound = cc::SoundManager::getInstance();
    store->setBoolForKey(kMusicKey, sound.isMusicCanPlay());
    store->setBoolForKey(kSoundKey, sound.isSoundCanPlay());
}

void GameData::refreshPopGiftEnable()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int today = TimeSystem::getInstance().getDays();
    isAlreadyPayGift1 = false;
    isBigGift = false;
    // With 100 stored, the gift counts as bought on day 100 and is free again on day 101. A key
    // that was never stored reads as 0, so it counts as not bought from day 1 on.
    isAlreadyPayRevivalGift = store->getIntegerForKey("RevivalGiftBuyDays", 0) >= today;
    isAlreadyPaySuperRevivalGift = store->getIntegerForKey("SuperRevivalGiftBuyDays", 0) >= today;
    store->setBoolForKey("isAlreadyPayGift1", isAlreadyPayGift1);
    store->setBoolForKey("IsBigGift", isBigGift);
    store->setBoolForKey("isAlreadyPayRevivalGift", isAlreadyPayRevivalGift);
    store->setBoolForKey("isAlreadyPaySuperRevivalGift", isAlreadyPaySuperRevivalGift);
}
