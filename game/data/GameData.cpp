#include "game/data/GameData.h"

#include "engine/platform/UserDefault.h"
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
