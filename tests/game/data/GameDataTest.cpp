/*
 * Checks that GameData moves its switches and gift flags correctly between memory and the settings
 * store. Both tests use temporary settings, since GameData and the sound manager are singletons
 * that outlive a test.
 */
#include "game/data/GameData.h"

#include "qenCore/sound/SoundManager.h"
#include "tests/support/ScopedManualClock.h"
#include "tests/support/TempSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(GameData, SoundSwitchesComeFromTheSettingsStore)
{
    testsupport::TempSettings settings;
    cc::SoundManager& sound = cc::SoundManager::getInstance();
    // Both switches start off, so only load can turn them on.
    sound.setMusicCanPlay(false);
    sound.setSoundCanPlay(false);
    GameData::getInstance().load();
    EXPECT_TRUE(sound.isMusicCanPlay()) << "on by default";
    EXPECT_TRUE(sound.isSoundCanPlay()) << "on by default";

    sound.setMusicCanPlay(false);
    GameData::getInstance().saveMusic();
    settings.reopen();
    // Memory now disagrees with the store, so the false seen after load must have been read back.
    sound.setMusicCanPlay(true);
    GameData::getInstance().load();
    EXPECT_FALSE(sound.isMusicCanPlay());
    EXPECT_TRUE(sound.isSoundCanPlay());
    EXPECT_FALSE(settings.store().getBoolForKey("Music", true));
    // The default is the opposite of the expected value, so a missing key fails the check.
    EXPECT_TRUE(settings.store().getBoolForKey("Sound", false));

    sound.setMusicCanPlay(true);
}

} // namespace

namespace {

TEST(GameData, DailyPopGiftResetKeepsRevivalGiftsBoughtForLaterDays)
{
    testsupport::TempSettings settings;
    testsupport::ScopedManualClock clock(1798718400); // 31 December 2026, day 739980
    GameData& data = GameData::getInstance();
    struct Case {
        int revivalDay, superRevivalDay;
        bool revival, superRevival;
    };
    // A revival flag survives when its stored day is today or later: 739980 and 739990 are kept,
    // 739979 and 0 are cleared.
    const Case cases[] = {{739980, 739979, true, false}, {0, 739990, false, true}};
    for (const Case& c : cases) {
        // The ordinary gift flags start set, so the reset has something to clear.
        data.isAlreadyPayGift1 = data.isBigGift = true;
        settings.store().setIntegerForKey("RevivalGiftBuyDays", c.revivalDay);
        settings.store().setIntegerForKey("SuperRevivalGiftBuyDays", c.superRevivalDay);
        data.refreshPopGiftEnable();
        EXPECT_FALSE(data.isAlreadyPayGift1);
        EXPECT_FALSE(data.isBigGift);
        EXPECT_EQ(data.isAlreadyPayRevivalGift, c.revival);
        EXPECT_EQ(data.isAlreadyPaySuperRevivalGift, c.superRevival);
        EXPECT_FALSE(settings.store().getBoolForKey("isAlreadyPayGift1", true));
        EXPECT_FALSE(settings.store().getBoolForKey("IsBigGift", true));
        EXPECT_EQ(settings.store().getBoolForKey("isAlreadyPayRevivalGift", !c.revival), c.revival);
        EXPECT_EQ(settings.store().getBoolForKey("isAlreadyPaySuperRevivalGift", !c.superRevival), c.superRevival);
    }
}

} // namespace
