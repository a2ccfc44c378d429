/*
 * Checks LevelManager's level, tower and event progress: what its setters accept, how each stored
 * key is written and read back, what a new day resets, and which level file a number leads to.
 * Most tests put raw values into the settings store, call load(), and then inspect the manager's
 * public members or the keys that save() writes. The manager, the editor tables and the run data
 * are singletons shared between tests, so the fixture builds them before a test and clears them
 * after it. Tables must be in place before manager.reset(), which sizes the lists, and reset()
 * must come before a load() that stands for a restart.
 */
#include "game/level/LevelManager.h"

#include "game/board/Level.h"
#include "game/data/FestivalActivityManager.h"
#include "game/data/GameData.h"
#include "game/data/RDEventMissionData.h"
#include "game/data/RunDataManager.h"
#include "game/data/SignInManager.h"
#include "game/data/UserAdControlService.h"
#include "qenCore/data/EditorDataManager.h"
#include "tests/support/GameDataFile.h"
#include "tests/support/LevelFileBuilder.h"
#include "tests/support/ResourceFolder.h"
#include "tests/support/ScopedManualClock.h"
#include "tests/support/TempSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testsupport::GameDataFile;

// Noon UTC on 31 December 2026 and on the next day.
constexpr std::int64_t kNewYearsEve = 1798718400;
constexpr std::int64_t kNewYearsDay = 1798804800;
// The year counts from 1900 and the month from 0, as in the C tm structure, so 31 December 2026
// gives 126, 11 and 31, and the next day gives 127Y_0M_1D.
constexpr const char* kNewYearsEveKey = "126Y_11M_31D_everyDay";

// An ad controller that remembers its two daily values.
class FakeAdControl : public UserAdControlService {
public:
    bool getIsFirstShowFull() const override { return firstShowFull; }
    // Both setters count their calls, so a test can tell "the setter was not called" from "the
    // same value was set again". Assigning the fields directly does not count.
    void setIsFirstShowFull(bool value) override { firstShowFull = value; ++writes; }
    int getEveryDayRevialTimes() const override { return revialTimes; }
    void setEveryDayRevialTimes(int value) override { revialTimes = value; ++writes; }

    bool firstShowFull = false;
    int revialTimes = 0;
    int writes = 0;
};

// Level progress over the real settings store in a temporary folder, a manual clock, and
// editor tables built in code: `levels` normal and `towerLevels` tower levels in the general
// record, and the hard-level list in string table 9.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override { useTables(20, 30, ""); }

    void TearDown() override
    {
        // A test's fake controller is a local of the test body and is already gone when this runs,
        // so the installed pointer must be dropped before anything can use it again.
        UserAdControlService::install(nullptr);
        // These singletons outlive the fixture; without clearing, tables and progress from one
        // test would show up in the next.
        cc::EditorDataManager::getInstance().clear();
        qen::RunDataManager::getInstance().clear();
        manager.reset();
    }

    // Writes a small game data file, loads it through the real reader and rebuilds the run data.
    // The manager is reset last because its list sizes come from the general record loaded here. A
    // test may call this again to replace the tables from SetUp, but must do so before loading.
    void useTables(int levels, int towerLevels, const char* hardLevels)
    {
        GameDataFile file(10);
        // Table 4 has 20 integer columns (type 1) and one record of zeros. The two counts sit in
        // cells 18 and 19, the last two, so the record can't be narrower. Table 9 has a single
        // text column (type 0).
        file.tables[4] = {"general", std::vector<int16_t>(20, 1), {}};
        file.tables[4].records.push_back({{}, std::vector<GameDataFile::Cell>(20, 0)});
        file.tables[4].records[0].cells[18] = levels;
        file.tables[4].records[0].cells[19] = towerLevels;
        file.tables[9] = {"strings", {0}, {{{}, {hardLevels}}}};
        folder.write("gamedata.bin", file.bytes());
        // A failed ASSERT leaves just this helper, not the test that called it. When SetUp is the
        // caller, googletest then skips the test body.
        ASSERT_TRUE(cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin"));
        qen::RunDataManager::getInstance().initDatas();
        manager.reset();
    }

    // A level file whose move count tells which file was read.
    void writeLevel(const std::string& path, int16_t moves, int16_t colours = 5)
    {
        testsupport::LevelFileBuilder level;
        level.moves(moves).colourCount(colours).addTarget(1, 10).addBoard(0).spawnAlongTopRow();
        const std::vector<unsigned char> bytes = level.bytes();
        // The string is built from an iterator range, so zero bytes inside the level data are kept
        // rather than ending it early.
        folder.write(path, std::string(bytes.begin(), bytes.end()));
    }

    // Saves, forgets everything, reopens the store as a restarted game would, and loads.
    void saveAndReload()
    {
        manager.save();
        settings.reopen();
        manager.reset();
        manager.load();
    }

    // Fetched on each call, so tests hold no reference to the store across settings.reopen().
    engine::UserDefault& store() const { return settings.store(); }

    testsupport::ResourceFolder folder;
    testsupport::TempSettings settings;
    // Starting on the last day of a year makes the step to the next day change the day, the month
    // and the year at once.
    testsupport::ScopedManualClock clock{kNewYearsEve};
    // Declared last, so the folder, the settings and the clock exist by the time the fixture asks
    // for the manager.
    LevelManager& manager = LevelManager::getInstance();
};

// Nothing is loaded here: SetUp ends with reset(), so these are the values a manager has before
// load() touches it.
TEST_F(LevelManagerTest, ConstructionSizesTheListsFromTheGeneralRecord)
{
    EXPECT_EQ(manager.levelCount, 20);
    EXPECT_EQ(manager.towerLevelCount, 30);
    EXPECT_EQ(manager.levelStars.size(), 20u);
    EXPECT_EQ(manager.levelScores.size(), 20u);
    EXPECT_EQ(manager.thirdStarByAd, std::vector<bool>(20, false));
    // This list starts as true while the ad flags start as false, so a level that was never stored
    // still allows the video.
    EXPECT_EQ(manager.loseVideoCanPop, std::vector<bool>(20, true));
    EXPECT_EQ(manager.towerStars.size(), 30u);
    EXPECT_EQ(manager.towerThirdStarByAd.size(), 30u);
    EXPECT_EQ(manager.missionLevel, 4) << "before loading";
    EXPECT_EQ(manager.unlockedLevel, 1);
    EXPECT_EQ(manager.eventTicketCount, 3);
}

// Level numbers start at 1 and the last one equals the list size. Stars and scores rise but don't
// fall: after 4000 a score of 2500 is ignored and 4100 is taken.
TEST_F(LevelManagerTest, SettersKeepTheBestAndIgnoreLevelsOutsideTheLists)
{
    manager.setLevelStarCount(5, 3);
    manager.setLevelStarCount(5, 2);
    EXPECT_EQ(manager.getLevelStarCount(5), 3);
    manager.setLevelScore(5, 4000);
    manager.setLevelScore(5, 2500);
    EXPECT_EQ(manager.getLevelScore(5), 4000);
    manager.setLevelScore(5, 4100);
    EXPECT_EQ(manager.getLevelScore(5), 4100);
    manager.setTowerLevelStarCount(30, 2);
    manager.setTowerLevelStarCount(30, 1);
    manager.setTowerLevelScore(30, 70);
    EXPECT_EQ(manager.getTowerLevelStarCount(30), 2);
    EXPECT_EQ(manager.getTowerLevelScore(30), 70);

    // The values just outside both ends of 1 to 20, and two further out. Setters must ignore them
    // and getters must answer 0 or false without touching the lists.
    for (int n : {0, -1, 21, 1000000}) {
        manager.setLevelStarCount(n, 3);
        manager.setLevelScore(n, 9);
        manager.setIsGetThirdStarByAd(n, true);
        manager.setLevelLoseVideoCanPop(n, false);
        EXPECT_EQ(manager.getLevelStarCount(n), 0) << n;
        EXPECT_EQ(manager.getLevelScore(n), 0) << n;
        EXPECT_FALSE(manager.getIsGetThirdStarByAd(n)) << n;
        // False although entries inside the list start as true: an unknown level does not get the
        // list's default.
        EXPECT_FALSE(manager.getLevelLoseVideoCanPop(n)) << n;
    }
    // 30 was accepted above, so 31 is the first number past the tower list.
    for (int n : {0, 31}) {
        manager.setTowerLevelStarCount(n, 3);
        manager.setIsTowerGetThirdStarByAd(n, true);
        EXPECT_EQ(manager.getTowerLevelStarCount(n), 0) << n;
        EXPECT_FALSE(manager.getIsTowerGetThirdStarByAd(n)) << n;
    }
    // The refused writes of false must not have landed on a neighbouring level.
    EXPECT_EQ(manager.loseVideoCanPop, std::vector<bool>(20, true));
}

TEST_F(LevelManagerTest, CountsOverUnlockedAndTowerRanges)
{
    manager.unlockedLevel = 3;
    manager.setLevelStarCount(1, 3);
    manager.setLevelStarCount(3, 2);
    manager.setLevelStarCount(4, 3); // beyond the unlocked level
    // Sums levels 1 to 3, the unlocked ones: 3 + 0 + 2 = 5. The 3 stars on level 4 stay out.
    EXPECT_EQ(manager.countTotalStarNum(), 5);

    manager.setTowerLevelStarCount(1, 1);
    manager.setTowerLevelStarCount(2, 2);
    manager.setTowerLevelStarCount(30, 3);
    // Both ends are included: 1 + 2 + 3 = 6 over the whole tower. In the checks below, a range
    // with an end outside 1 to 30 gives 0 instead of being cut to fit.
    EXPECT_EQ(manager.countTowerLvStars(1, 30), 6);
    EXPECT_EQ(manager.countTowerLvStars(2, 2), 2);
    EXPECT_EQ(manager.countTowerLvStars(0, 2), 0);
    EXPECT_EQ(manager.countTowerLvStars(1, 31), 0);

    manager.playingLevel = 3;
    EXPECT_TRUE(manager.isNewestUnlockLv());
    manager.playingLevel = 2;
    EXPECT_FALSE(manager.isNewestUnlockLv());
    manager.playingLevel = 3;
    // Playing level and unlocked level are both 3 again, so the score on level 20, the last one,
    // is the one thing that turns the answer to false.
    manager.setLevelScore(20, 1);
    EXPECT_FALSE(manager.isNewestUnlockLv()) << "the last level has been passed";
}

TEST_F(LevelManagerTest, EveryKeyRoundTripsInItsStoredFormat)
{
    // Loading first spends this day's resets. Otherwise the load after reopening would be the
    // first of the day and would put the saved ticket count of 1 back to 3.
    manager.load();
    manager.unlockedLevel = 4;
    manager.setLevelStarCount(1, 3);
    manager.setLevelStarCount(2, 1);
    manager.setLevelScore(1, 1500);
    manager.setLevelScore(3, 20);
    manager.setIsGetThirdStarByAd(2, true);
    manager.setIsGetThirdStarByAd(4, true);
    manager.setLevelLoseVideoCanPop(3, false);
    // Completed is one below unlocked, the state that load() leaves alone; other pairs would be
    // repaired and not come back as saved.
    manager.towerUnlockedLevel = 3;
    manager.towerCompletedLevel = 2;
    manager.setTowerLevelStarCount(1, 2);
    manager.setTowerLevelScore(2, 99);
    manager.setIsTowerGetThirdStarByAd(3, true);
    manager.setTowerStarAwardGet(2, 0, true);
    // Stage 7 lies beyond the unlocked tower level 3 and is still kept, because awards are limited
    // by the tower's size and not by its progress.
    manager.setTowerStarAwardGet(7, 1, true);
    manager.setTowerStarAwardGet(7, 2, true);
    manager.eventLevel = 6;
    manager.eventTicketCount = 1;
    manager.missionLevel = 8;
    manager.eventScore = 321;

    manager.save();
    // Stars, scores and video flags have one entry per unlocked level, here 4 (3 for the tower),
    // with a comma after each. The ad lists instead hold the numbers of the levels whose flag is
    // set, so flags on 2 and 4 give "2,4,". An award entry is the stage followed by three flags,
    // each closed by a dash.
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"LevelStars", "3,1,0,0,"},
        {"LevelScore", "1500,0,20,0,"},
        {"LevelThirdStarByAD", "2,4,"},
        {"LevelLoseVideoIsCanPop", "1,1,0,1,"},
        {"TowerLevelStars", "2,0,0,"},
        {"TowerLevelScore", "0,99,0,"},
        {"TowerLevelThirdStarByAD", "3,"},
        {"TowerStarAwardGet", "2-1-0-0-,7-0-1-1-,"},
        {"EventRewardGetMap", ""},
    };
    // The default "missing" tells a key that was not written from one stored as empty text; -99
    // does the same for the numbers below.
    for (const auto& [key, text] : texts) EXPECT_EQ(store().getStringForKey(key, "missing"), text) << key;
    const std::vector<std::pair<const char*, int>> numbers = {
        {"CurrentLevel", 4}, {"TowerUnlockLv", 3}, {"TowerCompleteLv", 2}, {"EventLV", 6},
        {"eventTicketNum", 1}, {"MissionLv", 8}, {"EventScoreCount", 321},
    };
    for (const auto& [key, number] : numbers) EXPECT_EQ(store().getIntegerForKey(key, -99), number) << key;

    settings.reopen();
    manager.reset();
    manager.load();
    EXPECT_EQ(manager.unlockedLevel, 4);
    // Not stored under a key of its own in the list above; it follows from the unlocked level, 4 -
    // 1 = 3.
    EXPECT_EQ(manager.passedLevelCount, 3);
    EXPECT_EQ(manager.getLevelStarCount(1), 3);
    EXPECT_EQ(manager.getLevelStarCount(2), 1);
    EXPECT_EQ(manager.getLevelScore(1), 1500);
    EXPECT_EQ(manager.getLevelScore(3), 20);
    EXPECT_TRUE(manager.getIsGetThirdStarByAd(2));
    EXPECT_TRUE(manager.getIsGetThirdStarByAd(4));
    EXPECT_FALSE(manager.getIsGetThirdStarByAd(1));
    EXPECT_FALSE(manager.getLevelLoseVideoCanPop(3));
    EXPECT_TRUE(manager.getLevelLoseVideoCanPop(4));
    EXPECT_TRUE(manager.getLevelLoseVideoCanPop(5)) << "beyond the stored list stays true";
    EXPECT_EQ(manager.towerUnlockedLevel, 3);
    EXPECT_EQ(manager.towerCompletedLevel, 2);
    EXPECT_EQ(manager.getTowerLevelStarCount(1), 2);
    EXPECT_EQ(manager.getTowerLevelScore(2), 99);
    EXPECT_TRUE(manager.getIsTowerGetThirdStarByAd(3));
    EXPECT_TRUE(manager.getTowerStarAwardGet(2, 0));
    EXPECT_FALSE(manager.getTowerStarAwardGet(2, 1));
    EXPECT_TRUE(manager.getTowerStarAwardGet(7, 2));
    EXPECT_EQ(manager.towerStarAwards.size(), 2u);
    EXPECT_EQ(manager.eventLevel, 6);
    EXPECT_EQ(manager.eventTicketCount, 1) << "same day: no reset";
    EXPECT_EQ(manager.missionLevel, 8);
    EXPECT_EQ(manager.eventScore, 321);

    manager.eventScore = -40;
    manager.save();
    EXPECT_EQ(store().getIntegerForKey("EventScoreCount", -99), 0) << "never saved below 0";
}

TEST_F(LevelManagerTest, StoredListsFillOnlyUpToTheUnlockedLevel)
{
    // With 10 levels unlocked, one list is too short and the other too long. The missing stars
    // become 0, and of the 12 scores the last two are dropped.
    store().setIntegerForKey("CurrentLevel", 10);
    store().setStringForKey("LevelStars", "3,2,");
    store().setStringForKey("LevelScore", "10,20,30,40,50,60,70,80,90,100,110,120,");
    manager.load();
    EXPECT_EQ(manager.getLevelStarCount(1), 3);
    EXPECT_EQ(manager.getLevelStarCount(2), 2);
    for (int n = 3; n <= 10; ++n) EXPECT_EQ(manager.getLevelStarCount(n), 0) << n;
    EXPECT_EQ(manager.getLevelScore(10), 100);
    EXPECT_EQ(manager.getLevelScore(11), 0) << "beyond the unlocked level is not read";
    manager.save();
    // Saving writes the full 10 entries, so the short list comes back padded with zeros.
    EXPECT_EQ(store().getStringForKey("LevelStars"), "3,2,0,0,0,0,0,0,0,0,");
}

TEST_F(LevelManagerTest, TowerStarAwardEntriesGiveThreeFlags)
{
    // Stage 4 followed by its flags for indices 0, 1 and 2. Index 3 and stages without an entry
    // read as false.
    store().setStringForKey("TowerStarAwardGet", "4-1-0-1-,");
    manager.load();
    EXPECT_TRUE(manager.getTowerStarAwardGet(4, 0));
    EXPECT_FALSE(manager.getTowerStarAwardGet(4, 1));
    EXPECT_TRUE(manager.getTowerStarAwardGet(4, 2));
    EXPECT_FALSE(manager.getTowerStarAwardGet(4, 3));
    EXPECT_FALSE(manager.getTowerStarAwardGet(5, 0)) << "no entry";

    // Stage 0, stage 31 and index 3 are each one step outside what is allowed. Creating an entry
    // before checking would leave extra stages in the map and in the next save.
    manager.setTowerStarAwardGet(0, 0, true);
    manager.setTowerStarAwardGet(31, 0, true);
    manager.setTowerStarAwardGet(5, 3, true);
    EXPECT_EQ(manager.towerStarAwards.size(), 1u) << "refused stages and indices create nothing";
    manager.setTowerStarAwardGet(5, 1, true);
    // Setting one flag creates the stage with its other two flags false.
    EXPECT_EQ(manager.towerStarAwards.at(5), (std::array<bool, 3>{false, true, false}));
}

// A damaged stored value is read as far as it makes sense and never reaches another level
// or past a list.
TEST_F(LevelManagerTest, DamagedStoredListsAreReadWithinBounds)
{
    // The largest int as unlocked level: loops over the lists must stop at the 20 levels and not
    // at this number.
    store().setIntegerForKey("CurrentLevel", 2147483647);
    store().setIntegerForKey("TowerUnlockLv", 5);
    std::string longList;
    for (int i = 0; i < 100; ++i) longList += "1,";
    // Empty pieces are skipped and take no level. The rest read as x to 0, 2, the huge number to 3
    // (the most stars), -4 to 0, 1.5 to 1, blanks to 0, and 3.
    store().setStringForKey("LevelStars", "x,,2,99999999999999999999,-4,1.5,  ,3");
    store().setStringForKey("LevelScore", longList);
    // Of these level numbers just 3 and 20 lie within 1 to 20, so indices 2 and 19 are set.
    store().setStringForKey("LevelThirdStarByAD", ",0,-1,,3,21,999999999999,abc,20");
    store().setStringForKey("LevelLoseVideoIsCanPop", "0,,x,0," + longList);
    store().setStringForKey("TowerLevelStars", "-2147483648,3,7");
    store().setStringForKey("TowerLevelThirdStarByAD", "30,31,0,,-5");
    // Entries for stages 2, 6 and 4 survive. "-3-1-1-1-" must not be taken for stage 3 by losing
    // its leading minus, 99 is above the 30 stages, and "x" is no stage number.
    store().setStringForKey("TowerStarAwardGet", ",,2-1,-3-1-1-1-,99-1-1-1-,x-1-,6-0-1-1-1-1-,,4-1-0-1-");
    store().setStringForKey("EventRewardGetMap", "1,1,1");
    manager.load();

    const std::vector<int> stars = {0, 2, 3, 0, 1, 0, 3};
    for (std::size_t i = 0; i < stars.size(); ++i) EXPECT_EQ(manager.levelStars[i], stars[i]) << i;
    for (std::size_t i = stars.size(); i < 20; ++i) EXPECT_EQ(manager.levelStars[i], 0) << i;
    EXPECT_EQ(manager.levelScores, std::vector<int>(20, 1)) << "a list longer than the levels fills only the levels";

    std::vector<bool> thirdStars(20, false);
    thirdStars[2] = thirdStars[19] = true;
    EXPECT_EQ(manager.thirdStarByAd, thirdStars);
    std::vector<bool> lose(20, true);
    lose[0] = lose[1] = lose[2] = false; // "0", "x" (0), "0"; the empty piece is skipped
    EXPECT_EQ(manager.loseVideoCanPop, lose);

    EXPECT_EQ(manager.getTowerLevelStarCount(1), 0);
    EXPECT_EQ(manager.getTowerLevelStarCount(2), 3);
    EXPECT_EQ(manager.getTowerLevelStarCount(3), 3) << "stars above 3 are read as 3";
    std::vector<bool> towerThird(30, false);
    towerThird[29] = true;
    EXPECT_EQ(manager.towerThirdStarByAd, towerThird);

    EXPECT_EQ(manager.towerStarAwards.size(), 3u);
    EXPECT_EQ(manager.towerStarAwards.at(2), (std::array<bool, 3>{true, false, false})) << "missing flags are false";
    EXPECT_EQ(manager.towerStarAwards.at(6), (std::array<bool, 3>{false, true, true})) << "extra flags are ignored";
    EXPECT_EQ(manager.towerStarAwards.at(4), (std::array<bool, 3>{true, false, true}));
    EXPECT_TRUE(manager.eventRewardGot.empty()) << "no event stages: nothing to set";

    // Saving writes no more entries than the levels hold, whatever the unlocked level says.
    manager.save();
    // 40 characters are 20 times "1,", one entry for each level that exists.
    EXPECT_EQ(store().getStringForKey("LevelScore"), std::string(longList, 0, 40));
    EXPECT_EQ(store().getStringForKey("LevelThirdStarByAD"), "3,20,");
}

TEST_F(LevelManagerTest, EventRewardFlagsFollowTheEventStages)
{
    auto* missions = qen::RunDataManager::getInstance().getRunData<qen::RDEventMissionData>();
    ASSERT_NE(missions, nullptr);
    // Four event stages must exist before load(), because the flag list takes its size from them.
    for (int i = 0; i < 4; ++i) missions->missions()[i] = {};
    // The empty piece is skipped, 7 counts as true, and the sixth character group finds no stage
    // left: 1, 0, 7, 1 give four flags, and saving writes the 7 back as 1.
    store().setStringForKey("EventRewardGetMap", "1,0,,7,1,1,");
    manager.load();
    EXPECT_EQ(manager.eventRewardGot, (std::vector<bool>{true, false, true, true}));
    manager.save();
    EXPECT_EQ(store().getStringForKey("EventRewardGetMap"), "1,0,1,1,");
    // Clears the flags but keeps one per stage.
    manager.resetRewardGetState();
    EXPECT_EQ(manager.eventRewardGot, std::vector<bool>(4, false));
    missions->missions().clear();
}

// load() makes the completed level agree with the unlocked one. If both are equal, the next level
// opens: 5 and 5 become 6 and 5. Otherwise completed becomes unlocked minus one, so 5 and 2 become
// 5 and 4. At the top of the tower there is no next level, and a score on level 30 decides between
// 29 and 30.
TEST_F(LevelManagerTest, TowerUnlockIsRepairedOnLoad)
{
    struct Case {
        int unlocked, completed;
        const char* scores;
        int expectedUnlocked, expectedCompleted;
    };
    // The tower has 30 levels.
    const Case cases[] = {
        {5, 5, "", 6, 5},                                  // all unlocked levels done: open the next
        {5, 2, "", 5, 4},                                  // completed follows the unlocked level
        {30, 12, "", 30, 29},                              // last level open, no score for it
        {31, 12, "", 31, 29},
    };
    for (const Case& c : cases) {
        // Each case starts from a clean manager, so its result can't come from the levels or
        // scores of the case before.
        manager.reset();
        store().setIntegerForKey("TowerUnlockLv", c.unlocked);
        store().setIntegerForKey("TowerCompleteLv", c.completed);
        store().setStringForKey("TowerLevelScore", c.scores);
        manager.load();
        EXPECT_EQ(manager.towerUnlockedLevel, c.expectedUnlocked) << c.unlocked << "/" << c.completed;
        EXPECT_EQ(manager.towerCompletedLevel, c.expectedCompleted) << c.unlocked << "/" << c.completed;
    }

    // Level 30 has a score: the tower is complete.
    std::string scores;
    // A score's position is its level, so 29 zeros have to precede the 500 that belongs to level
    // 30.
    for (int n = 1; n <= 30; ++n) scores += std::to_string(n == 30 ? 500 : 0) + ",";
    manager.reset();
    store().setIntegerForKey("TowerUnlockLv", 30);
    store().setIntegerForKey("TowerCompleteLv", 29);
    store().setStringForKey("TowerLevelScore", scores);
    manager.load();
    EXPECT_EQ(manager.towerCompletedLevel, 30);
}

TEST_F(LevelManagerTest, FirstLoadOfADayRunsTheDailyResets)
{
    FakeAdControl ads;
    // Everything below starts at a value different from what the reset produces, so a reset that
    // is skipped shows up.
    ads.firstShowFull = true;
    ads.revialTimes = 2;
    UserAdControlService::install(&ads);
    store().setIntegerForKey("eventTicketNum", 0);
    store().setIntegerForKey("PassLvTimes", 7);
    store().setIntegerForKey("EveryDayPlayGameTimes", 4);
    store().setBoolForKey("EveryDayFirstFull", true);
    store().setBoolForKey("isAlreadyPayGift1", true);
    store().setBoolForKey("S_MAKESURECANCELPLAN", true);
    store().setBoolForKey("S_PopSDGFormPlan", true);
    store().setIntegerForKey("HalloweenDayUserNum", 12);
    SignInManager::getInstance().isNewDay = false;
    // The gift flag lives both in the store and in GameData, and the reset has to clear both.
    GameData::getInstance().isAlreadyPayGift1 = true;

    manager.load();
    // This key marks the day as handled; a later load on the same date finds it and skips the
    // resets.
    EXPECT_TRUE(store().getBoolForKey(kNewYearsEveKey, false));
    EXPECT_EQ(manager.eventTicketCount, 3);
    EXPECT_EQ(store().getIntegerForKey("eventTicketNum", -1), 3) << "the reset tickets are written";
    EXPECT_EQ(manager.passTimes, 0);
    EXPECT_EQ(store().getIntegerForKey("PassLvTimes", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("EveryDayPlayGameTimes", -1), 0);
    EXPECT_FALSE(store().getBoolForKey("EveryDayFirstFull", true));
    EXPECT_TRUE(store().getBoolForKey("EveryDayFirstFullGift", false)) << "\"IsNewPlayerT\" is false";
    EXPECT_FALSE(GameData::getInstance().isAlreadyPayGift1);
    EXPECT_FALSE(store().getBoolForKey("isAlreadyPayGift1", true));
    EXPECT_TRUE(store().getBoolForKey("S_SDGFormPopEnableByEveryDay", false));
    EXPECT_EQ(store().getIntegerForKey("S_SDGBTNSTARTTIMESTAMP", 0), -1);
    EXPECT_FALSE(store().getBoolForKey("S_PopSDGFormPlan", true)) << "the confirmed cancel stops the plan";
    EXPECT_EQ(store().getIntegerForKey("HalloweenDayUserNum", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("HallowOpenTimestamp", -1), static_cast<int>(kNewYearsEve));
    EXPECT_TRUE(SignInManager::getInstance().isNewDay);
    EXPECT_FALSE(ads.firstShowFull);
    EXPECT_EQ(ads.revialTimes, 0);

    // The same day again: nothing is reset.
    store().setIntegerForKey("eventTicketNum", 1);
    store().setIntegerForKey("PassLvTimes", 2);
    // With the key removed, its absence after loading proves that this step did not run again.
    store().deleteValueForKey("EveryDayFirstFullGift");
    SignInManager::getInstance().isNewDay = false;
    ads.writes = 0;
    ads.revialTimes = 1;
    manager.reset();
    manager.load();
    EXPECT_EQ(manager.eventTicketCount, 1);
    EXPECT_EQ(manager.passTimes, 2);
    EXPECT_FALSE(store().hasKey("EveryDayFirstFullGift"));
    EXPECT_FALSE(SignInManager::getInstance().isNewDay);
    EXPECT_EQ(ads.writes, 0);

    // The next day resets again, and values that are not set are left alone.
    clock.clock().setTime(kNewYearsDay);
    store().setBoolForKey("firstAdTips", true);
    store().setBoolForKey("IsNewPlayerT", true);
    // firstShowFull is still false from the first reset, so now both values are at their defaults.
    // The resets call a setter just when there is something to clear, hence no writes are counted.
    ads.revialTimes = 0;
    manager.reset();
    manager.load();
    EXPECT_TRUE(store().getBoolForKey("127Y_0M_1D_everyDay", false));
    EXPECT_EQ(manager.eventTicketCount, 3);
    EXPECT_EQ(store().getIntegerForKey("eventTicketNum", -1), 3);
    EXPECT_FALSE(store().hasKey("EveryDayFirstFullGift")) << "a new player who saw the ad tips";
    EXPECT_EQ(ads.writes, 0) << "nothing was set, nothing is reset";
}

TEST_F(LevelManagerTest, LoadReadsTheStreakAndTheHardLevels)
{
    // The empty piece is dropped and "x" reads as 0, giving 3, 7 and 0. The tables are replaced
    // before load(), which fills the hard-level list.
    useTables(20, 30, "3,,7,x,");
    store().setIntegerForKey("CurrStreaks", 4);
    store().setIntegerForKey("CurrentLevel", 6);
    manager.load();
    EXPECT_EQ(manager.streakCount, 4);
    EXPECT_EQ(manager.streakShown, 4);
    EXPECT_EQ(manager.passedLevelCount, 5);
    EXPECT_EQ(manager.hardLevels, (std::vector<int>{3, 7, 0}));
    EXPECT_TRUE(manager.isHardMode(3));
    EXPECT_TRUE(manager.isHardMode(7));
    EXPECT_FALSE(manager.isHardMode(4));
    EXPECT_FALSE(manager.isStreakOn);

    // The two files differ in nothing but their move counts, so a difference in isHard must come
    // from the list and not from the file.
    writeLevel("export/level_3.bin", 11);
    writeLevel("export/level_4.bin", 12);
    const std::unique_ptr<Level> hard = manager.getLevel(3);
    const std::unique_ptr<Level> plain = manager.getLevel(4);
    ASSERT_TRUE(hard && plain);
    EXPECT_TRUE(hard->isHard) << "the reader asks the hard-level list";
    EXPECT_FALSE(plain->isHard);
}

// Which file each kind of level reads, and which numbers are refused. 20 normal and 30
// tower levels; each file's move count is its own number (tower files: 100 + number). The
// combined "export/level.bin" (moves 999) is never read.
TEST_F(LevelManagerTest, LevelFileChoice)
{
    // Normal 21, event 33 and tower 31 get files too, so a missing result for them comes from the
    // range check and not from a missing file.
    for (int n : {1, 20, 21, 32, 33}) writeLevel(LevelManager::levelFilePath(n), static_cast<int16_t>(n));
    for (int n : {1, 30, 31}) writeLevel(LevelManager::towerLevelFilePath(n), static_cast<int16_t>(100 + n));
    writeLevel("export/level.bin", 999);

    enum Kind { Normal, Event, Tower };
    struct Case {
        Kind kind;
        int number;
        int moves; // of the level read; 0 for none
    };
    // Normal levels run from 1 to 20, event levels from 20 to 32 and tower levels from 1 to 30.
    // Normal and event levels share one folder, so 20 is reached both ways while 21 opens as an
    // event level alone.
    const Case cases[] = {
        {Normal, 1, 1},   {Normal, 20, 20},  {Normal, 0, 0},  {Normal, 21, 0}, {Normal, -3, 0},
        {Event, 20, 20},  {Event, 21, 21},   {Event, 32, 32}, {Event, 19, 0},  {Event, 33, 0},
        {Tower, 1, 101},  {Tower, 30, 130},  {Tower, 0, 0},   {Tower, 31, 0},
        {Normal, 5, 0},   {Tower, 7, 0}, // refused numbers are fine, but the files are missing
    };
    for (const Case& c : cases) {
        // A value no case asks for, so the check below sees whether the call changed it.
        manager.playingLevel = -1;
        std::unique_ptr<Level> level = c.kind == Normal  ? manager.getLevel(c.number)
                                       : c.kind == Event ? manager.getEventLevel(c.number)
                                                         : manager.getTowerLevel(c.number);
        EXPECT_EQ(level ? level->moves : 0, c.moves) << c.kind << " " << c.number;
        if (level) {
            EXPECT_EQ(level->levelNumber, c.number);
        }
        // Numbers 5 and 7 are in range but have no file. playingLevel still changes for them, as
        // it is set once the number is accepted, whether or not the file can be read.
        const bool inRange = c.moves != 0 || c.number == 5 || c.number == 7;
        EXPECT_EQ(manager.playingLevel, inRange ? c.number : -1) << c.kind << " " << c.number;
    }

    EXPECT_EQ(LevelManager::levelFilePath(7), "export/level_7.bin");
    EXPECT_EQ(LevelManager::towerLevelFilePath(7), "tower/level_7.bin");

    // A damaged or empty file gives no level.
    folder.write("export/level_2.bin", "\x01\x02\x03");
    folder.write("export/level_3.bin", "");
    EXPECT_EQ(manager.getLevel(2), nullptr);
    EXPECT_EQ(manager.getLevel(3), nullptr);
}

TEST_F(LevelManagerTest, StreakGiftsByStreakBand)
{
    // Three colours limit the random colour to 0, 1 or 2, which gives the ranges checked below.
    writeLevel(LevelManager::levelFilePath(4), 20, 3);
    struct Case {
        int streak;
        std::size_t count;
    };
    // No gift up to streak 0, one for 1 and 2, two for 3 to 5, and three from 6 on. Both edges of
    // the middle bands are tried.
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {40, 3}};
    srand48(77);
    for (const Case& c : cases) {
        // The gifts are drawn at random, so each streak is repeated. An unchanged size over the
        // rounds also shows that a call replaces the previous gifts and does not add to them.
        for (int round = 0; round < 20; ++round) {
            manager.getStreakGift(c.streak, 4);
            ASSERT_EQ(manager.streakGifts.size(), c.count) << c.streak;
            if (c.count == 0) continue;
            EXPECT_EQ(manager.streakGifts.back(), 140) << c.streak;
            if (c.count >= 2) {
                // A line piece is 50 or 60 plus the colour, so 61 is colour 1 of the second kind.
                // The bomb in the middle is 70 plus the colour.
                const int line = manager.streakGifts[0];
                EXPECT_TRUE((line >= 50 && line <= 52) || (line >= 60 && line <= 62)) << line;
            }
            if (c.count == 3) {
                EXPECT_GE(manager.streakGifts[1], 70);
                EXPECT_LE(manager.streakGifts[1], 72);
            }
        }
    }

    // The same seed gives the same gifts; an unreadable level draws colour 0.
    srand48(5);
    manager.getStreakGift(6, 4);
    // A copy, because the next call overwrites the manager's list.
    const std::vector<CandyAndTargetID> first = manager.streakGifts;
    srand48(5);
    manager.getStreakGift(6, 4);
    EXPECT_EQ(manager.streakGifts, first);
    // Level 19 has no file, so there is no colour count to draw from and the pieces are the plain
    // bases 50 or 60, and 70.
    manager.getStreakGift(6, 19);
    EXPECT_TRUE(manager.streakGifts[0] == 50 || manager.streakGifts[0] == 60);
    EXPECT_EQ(manager.streakGifts[1], 70);

    // A level file claiming 40 colours still gives line pieces and bombs of the six colours.
    writeLevel(LevelManager::levelFilePath(5), 20, 40);
    for (int round = 0; round < 50; ++round) {
        manager.getStreakGift(6, 5);
        const int line = manager.streakGifts[0];
        EXPECT_TRUE((line >= 50 && line <= 55) || (line >= 60 && line <= 65)) << line;
        EXPECT_LE(manager.streakGifts[1], 75);
    }
}

TEST_F(LevelManagerTest, FlyPropsAndPassTimes)
{
    manager.addToFlyPropVec(50, false);
    manager.addToFlyPropVec(80, true);
    // Sets the flag at that index to true: the first one changes from false, while 2 and -1 lie
    // outside the two entries and change nothing.
    manager.changFlyTypeVec(0);
    manager.changFlyTypeVec(2);
    manager.changFlyTypeVec(-1);
    EXPECT_EQ(manager.flyProps, (std::vector<CandyAndTargetID>{50, 80}));
    EXPECT_EQ(manager.flyPropFlags, (std::vector<bool>{true, true}));

    // Writes to the store at once, without waiting for save().
    manager.setPassTimes(6);
    EXPECT_EQ(manager.passTimes, 6);
    EXPECT_EQ(store().getIntegerForKey("PassLvTimes", -1), 6);
}

} // namespace
