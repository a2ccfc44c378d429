#include "game/data/GameData.h"

#include "qenCore/sound/SoundManager.h"
#include "tests/support/TempSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(GameData, SoundSwitchesComeFromTheSettingsStore)
{
    testsupport::TempSettings settings;
    cc::SoundManager& sound = cc::SoundManager::getInstance();
    sound.setMusicCanPlay(false);
    sound.setSoundCanPlay(false);
    GameData::getInstance().load();
    EXPECT_TRUE(sound.isMusicCanPlay()) << "on by default";
    EXPECT_TRUE(sound.isSoundCanPlay()) << "on by default";

    sound.setMusicCanPlay(false);
    GameData::getInstance().saveMusic();
    settings.reopen();
    sound.setMusicCanPlay(true);
    GameData::getInstance().load();
    EXPECT_FALSE(sound.isMusicCanPlay());
    EXPECT_TRUE(sound.isSoundCanPlay());
    EXPECT_FALSE(settings.store().getBoolForKey("Music", true));
    EXPECT_TRUE(settings.store().getBoolForKey("Sound", false));

    sound.setMusicCanPlay(true);
}

} // namespace
