#pragma once

#include "game/board/CandyAndTargetID.h"
#include "qenCore/base/SingletonT.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Level;

// The player's level progress: the unlocked level, the best stars and score of every normal
// and tower level, the third stars won by watching an ad, tower unlocking and star awards,
// the event values, the win streak, and the values the level screens hand each other around
// one level (the level being played, the pre-level items). It also turns a level number into
// a `Level` by reading that level's file.
//
// Level numbers are 1-based: element i - 1 of a per-level list belongs to level i. The lists
// keep the length set from the level counts of the general run-data record; numbers outside
// them are ignored by setters and read as 0 or false.
//
// Stored in the settings store under the keys below. The per-level lists are texts of
// "%d," entries (the flags "1," or "0,"); the tower star awards are, per stage, the stage
// number and "-", then "1-" or "0-" per award, then "," ("2-1-0-0-,"). Reading a stored list
// skips empty pieces and range-checks every entry, so a damaged value never reaches past a
// list or into another level.
class LevelManager : public cc::SingletonT<LevelManager> {
public:
    static constexpr const char* kCurrentLevelKey = "CurrentLevel";
    static constexpr const char* kLevelStarsKey = "LevelStars";
    static constexpr const char* kLevelScoreKey = "LevelScore";
    static constexpr const char* kThirdStarByAdKey = "LevelThirdStarByAD";
    static constexpr const char* kLoseVideoCanPopKey = "LevelLoseVideoIsCanPop";
    static constexpr const char* kTowerUnlockKey = "TowerUnlockLv";
    static constexpr const char* kTowerCompleteKey = "TowerCompleteLv";
    static constexpr const char* kTowerStarsKey = "TowerLevelStars";
    static constexpr const char* kTowerScoreKey = "TowerLevelScore";
    static constexpr const char* kTowerThirdStarByAdKey = "TowerLevelThirdStarByAD";
    static constexpr const char* kTowerStarAwardKey = "TowerStarAwardGet";
    static constexpr const char* kEventRewardKey = "EventRewardGetMap";
    static constexpr const char* kEventLevelKey = "EventLV";
    static constexpr const char* kEventTicketKey = "eventTicketNum";
    static constexpr const char* kMissionLevelKey = "MissionLv";
    static constexpr const char* kEventScoreKey = "EventScoreCount";
    static constexpr const char* kPassTimesKey = "PassLvTimes";
    static constexpr const char* kStreakKey = "CurrStreaks";
    // Today's first-load mark: year since 1900, month 0-11, day of month.
    static constexpr const char* kEveryDayKeyFormat = "%dY_%dM_%dD_everyDay";

    static constexpr int kDailyEventTickets = 3;
    // Event levels run from levelCount to levelCount + kEventLevelSpan.
    static constexpr int kEventLevelSpan = 12;
    // The add-moves item at the end of every streak gift list.
    static constexpr CandyAndTargetID kAddMovesItem = 140;

    // Back to a freshly constructed manager: every field at its initial value, the level
    // counts read again from the general run-data record (0 while it is not loaded) and the
    // per-level lists sized to them.
    void reset();
    // Sets how many normal and tower levels there are and sizes every per-level list to
    // them, each entry at its initial value.
    void setLevelCounts(int levels, int towerLevels);

    // --- Persistence -----------------------------------------------------------------------

    // Reads the progress from the settings store (once, during the preload). On the first
    // load of a calendar day it also runs the daily resets: event tickets back to 3 (and
    // stored), the pop-up gift switches, the super-discount offer, the festival, the sign-in
    // flag, today's pass count, the daily interstitial keys and the ad controller's daily
    // values. Then the hard levels are read and the tower unlock is repaired.
    void load();
    // Writes the progress (see the class comment for the formats). Levels beyond
    // `unlockedLevel` (tower: `towerUnlockedLevel`) are not written.
    void save() const;
    // Writes "LevelLoseVideoIsCanPop" over levels 1..`unlockedLevel`.
    void saveLevelLoseVideoCanPop() const;

    // --- Level files -----------------------------------------------------------------------

    // The level read from "export/level_<n>.bin", owned by the caller; null when n is outside
    // 1..levelCount (nothing changes then) or the file cannot be read or is damaged.
    // Sets `playingLevel` to n.
    std::unique_ptr<Level> getLevel(int n);
    // The event level n from "export/level_<n>.bin"; null unless
    // levelCount <= n <= levelCount + 12. Sets `playingLevel` to n.
    std::unique_ptr<Level> getEventLevel(int n);
    // The tower level n from "tower/level_<n>.bin"; null unless 1 <= n <= towerLevelCount.
    // Sets `playingLevel` to n.
    std::unique_ptr<Level> getTowerLevel(int n);
    // The level file of a normal or event level, and of a tower level.
    static std::string levelFilePath(int n);
    static std::string towerLevelFilePath(int n);
    // Level n is listed as hard (the level reader asks this for every goal it reads).
    bool isHardMode(int n) const;

    // --- Normal levels ---------------------------------------------------------------------

    int getLevelStarCount(int n) const;
    int getLevelScore(int n) const;
    // Keep the larger of the stored and the new value; ignored out of range.
    void setLevelStarCount(int n, int stars);
    void setLevelScore(int n, int score);
    bool getIsGetThirdStarByAd(int n) const;
    void setIsGetThirdStarByAd(int n, bool value);
    bool getLevelLoseVideoCanPop(int n) const;
    void setLevelLoseVideoCanPop(int n, bool value);
    // The stars of levels 1..unlockedLevel.
    int countTotalStarNum() const;
    // The level being played is the highest unlocked one and the last level has no score yet.
    bool isNewestUnlockLv() const;
    // Stores `passTimes` and writes "PassLvTimes" at once.
    void setPassTimes(int times);

    // --- Tower levels ----------------------------------------------------------------------

    int getTowerLevelStarCount(int n) const;
    int getTowerLevelScore(int n) const;
    void setTowerLevelStarCount(int n, int stars);
    void setTowerLevelScore(int n, int score);
    bool getIsTowerGetThirdStarByAd(int n) const;
    void setIsTowerGetThirdStarByAd(int n, bool value);
    // The tower stars of levels from..to; 0 when from <= 0 or to > towerLevelCount.
    int countTowerLvStars(int from, int to) const;
    // Whether award `index` (0-2) of a stage was collected; false when the stage is outside
    // 1..towerLevelCount, the index outside 0-2 or the stage has no entry.
    bool getTowerStarAwardGet(int stage, int index) const;
    // Ignored under the same conditions; creates the stage's entry (three false flags).
    void setTowerStarAwardGet(int stage, int index, bool got);

    // --- Pre-level items and streak --------------------------------------------------------

    // Appends an item and its flag to `flyProps` and `flyPropFlags`.
    void addToFlyPropVec(CandyAndTargetID id, bool flag);
    // Inverts flag i of `flyPropFlags`; ignored out of range.
    void changFlyTypeVec(int i);
    // Rebuilds `streakGifts` for a streak count, drawing from the process-wide generator:
    // none for streak <= 0; the add-moves item for 1-2; a line piece and the add-moves item
    // for 3-5; a line piece, a bomb and the add-moves item from 6. The colours come from the
    // colour count of the given normal level (0 when its file cannot be read, at
    // most 6).
    void getStreakGift(int streak, int level);

    // --- Event -----------------------------------------------------------------------------

    // Clears every flag of `eventRewardGot`.
    void resetRewardGetState();

    // --- Fields, in declared order ---------------------------------------------------------

    int eventLevel = 1;              // "EventLV"
    int eventTilePoints = 0;         // the event screens' values
    int eventTileKind = 0;
    bool isEventJustMoved = false;
    int missionLevel = 4;            // "MissionLv" (4 before loading)
    int eventLastResult = 0;         // the event and map screens' values
    int eventLevelNumber = 0;
    int eventScore = 0;              // "EventScoreCount", saved never below 0
    std::vector<bool> eventRewardGot; // one per event reward stage, "EventRewardGetMap"
    bool isEventMode = false;        // the level being started is an event level
    int eventTicketCount = kDailyEventTickets; // "eventTicketNum"
    std::vector<int8_t> levelStars;  // best stars 0-3 per normal level
    std::vector<int> levelScores;    // best score per normal level
    int playingLevel = 1;            // the level last obtained from a get...Level call
    int levelCount = 0;              // number of normal levels
    int playingEventLevel = 1;       // the event screens' event level
    int unlockedLevel = 1;           // highest level open to the player, "CurrentLevel"
    std::vector<bool> loseVideoCanPop; // per level, "LevelLoseVideoIsCanPop"
    int loseCount = 0;               // a counter of the failed screens
    int loseShownValue = 0;          // shared by the failed, lost and level-button screens
    std::vector<int> hardLevels;     // level numbers marked hard
    int passedLevelCount = 0;        // unlockedLevel - 1 after loading
    bool isStreakOn = false;         // the win-streak gifts are in force (only ever cleared)
    int streakCount = 0;             // "CurrStreaks"
    int streakShown = 0;             // "CurrStreaks"; written back by the player state
    bool isMapStreakPending = false; // the map screen's flag
    std::vector<CandyAndTargetID> streakGifts;
    std::vector<CandyAndTargetID> flyProps; // pre-level items chosen for the next level
    std::vector<bool> flyPropFlags;         // one per item of flyProps
    int8_t starsGained = 0;          // stars added by the last won level
    std::vector<bool> thirdStarByAd; // per level, "LevelThirdStarByAD"
    bool isTowerMode = false;        // the level being started is a tower level
    int towerLevelCount = 0;         // number of tower levels
    int towerUnlockedLevel = 1;      // "TowerUnlockLv"
    bool isTowerEntered = false;     // the tower screen's flag
    std::vector<int8_t> towerStars;  // "TowerLevelStars"
    std::vector<int> towerScores;    // "TowerLevelScore"
    std::vector<bool> towerThirdStarByAd; // "TowerLevelThirdStarByAD"
    std::map<int, std::array<bool, 3>> towerStarAwards; // by stage, "TowerStarAwardGet"
    bool isWinFormShown = false;     // set by the won forms (and the wardrobe), read by the maps
    int towerCompletedLevel = 0;     // "TowerCompleteLv"
    bool isMapFromLevel = false;     // the map and tower screens' flags
    bool isTowerFromLevel = false;
    bool isFlyPropsToCharge = false; // the items in flyProps are still to be charged
    int moreMovesCount = 0;          // the more-moves and revive forms' counter
    int winsInARow = 0;              // levels won since the last loss
    int passTimes = 0;               // levels passed today, "PassLvTimes"

private:
    friend class cc::SingletonT<LevelManager>;
    LevelManager();
    // Fields at their initial values only (what `reset` starts from).
    struct Fresh {};
    explicit LevelManager(Fresh) {}

    // The level record in a file, null when it cannot be read or is damaged.
    std::unique_ptr<Level> readLevelFile(int n, const std::string& path) const;
    // The first-load-of-a-day resets; true when they ran (today had not been marked yet).
    bool refreshEveryDay();
    void loadTowerStarAwards(const std::string& stored);
    void repairTowerUnlock();
};
