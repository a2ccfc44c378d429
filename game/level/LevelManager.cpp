/*
 * Keeps the player's progress in per-level lists and moves it between memory and the settings
 * store. The lists get their length from the level counts in `reset`, and `load` then fills them
 * without ever growing one, so the counts have to be known before loading. During play most
 * setters change memory only, and `save` writes the result out as comma-separated texts. The
 * `get...Level` calls check the number, note it as the level being played and read its file
 * through one shared helper.
 */
#include "game/level/LevelManager.h"

#include "engine/base/Value.h"
#include "engine/platform/UserDefault.h"
#include "game/board/Level.h"
#include "game/data/FestivalActivityManager.h"
#include "game/data/GameData.h"
#include "game/data/RDEventMissionData.h"
#include "game/data/RDGeneralData.h"
#include "game/data/RunDataManager.h"
#include "game/data/SignInManager.h"
#include "game/data/SuperDiscountGiftConfig.h"
#include "game/data/TimeSystem.h"
#include "game/data/UserAdControlService.h"
#include "qenCore/data/EditorDataManager.h"
#include "qenCore/data/InputStream.h"
#include "qenCore/tools/Math.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The editor string that lists the hard levels: table 9, record 0, field 0.
constexpr int kHardLevelTable = 9;

// The pieces of a stored text between separators, each read with the engine's integer
// conversion of a text (a malformed piece is 0, one out of the int range is clamped). An
// empty piece (the one after the trailing separator, doubled separators) is given as
// nothing: the lists skip it, the tower award entries keep the places of their parts.
std::vector<std::optional<int>> splitPieces(const std::string& text, char separator)
{
    // The result has at least one piece, even for an empty text, because the loop runs once at
    // start 0. "3,2," gives 3, 2 and nothing.
    std::vector<std::optional<int>> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start)
            pieces.emplace_back(engine::Value(text.substr(start, end - start)).asInt());
        else
            pieces.emplace_back();
        start = end + 1;
    }
    return pieces;
}

// The entries of a stored list, empty pieces skipped.
std::vector<int> parseList(const std::string& text, char separator)
{
    // Skipping empty pieces moves the later entries forward: "3,,2" gives 3 and 2, at places 0 and
    // 1.
    std::vector<int> entries;
    for (const std::optional<int>& piece : splitPieces(text, separator))
        if (piece) entries.push_back(*piece);
    return entries;
}

// Stars are 0-3 whatever a damaged list or a caller gives.
int8_t clampStars(int stars)
{
    return static_cast<int8_t>(std::clamp(stars, 0, 3));
}

// Index of level n in a per-level list, or -1 outside it.
template <typename List>
long indexOf(const List& list, int n)
{
    // With five entries, 1 gives 0 and 5 gives 4, while 0 and 6 give -1.
    return n >= 1 && static_cast<std::size_t>(n) <= list.size() ? n - 1 : -1;
}

// The value of level n by copy, or a zero value (0 or false) outside the list. Taking the list as
// const makes a `std::vector<bool>` hand out a plain bool, so both branches have the same type.
template <typename List>
auto valueAt(const List& list, int n)
{
    const long i = indexOf(list, n);
    return i < 0 ? typename List::value_type{} : list[static_cast<std::size_t>(i)];
}

// Levels 1..last of a list; a stored unlocked level beyond the list writes no more than the
// list holds (the entries past it would be read back as nothing anyway).
template <typename List>
int savedRange(const List& list, int last)
{
    // A negative `last` becomes 0, so the loops built on this range do not run at all.
    return std::clamp(last, 0, static_cast<int>(list.size()));
}

// "%d," per level 1..last.
template <typename List>
std::string numberList(const List& list, int last)
{
    std::string text;
    // Zeros are written too, since an entry's place is its level: stars 3, 0, 2 become "3,0,2,".
    // The `int8_t` stars are promoted to int and so come out as digits.
    for (int n = 1; n <= savedRange(list, last); ++n) text += std::to_string(valueAt(list, n)) + ",";
    return text;
}

// "%d," per level number 1..last whose flag is set.
std::string setFlagNumbers(const std::vector<bool>& flags, int last)
{
    // Flags true, false, true become "1,3,". Clear flags leave no trace, so the reader,
    // `setListedFlags`, counts on a list that starts out all false.
    std::string text;
    for (int n = 1; n <= savedRange(flags, last); ++n)
        if (flags[static_cast<std::size_t>(n - 1)]) text += std::to_string(n) + ",";
    return text;
}

// "1," or "0," per flag of 1..last.
std::string flagList(const std::vector<bool>& flags, int last)
{
    // Clear flags are written as well, because `setFlagsInOrder` goes by place: true, false
    // becomes "1,0,".
    std::string text;
    for (int n = 1; n <= savedRange(flags, last); ++n) text += flags[static_cast<std::size_t>(n - 1)] ? "1," : "0,";
    return text;
}

// Fills levels 1.. of a list from the stored entries while entries remain and the level is
// below `limit` (the unlocked level) and inside the list.
template <typename List, typename Convert>
void fillFromList(List& list, const std::string& stored, int limit, Convert convert)
{
    const std::vector<int> entries = parseList(stored, ',');
    // The shortest of the three wins: five stored entries, 100 levels and a limit of 3 fill levels
    // 1 to 3. The limit is raised to 0 before the cast, as a negative one would turn into a huge
    // unsigned number. Levels past the count keep the value they had.
    const std::size_t count = std::min({entries.size(), list.size(), static_cast<std::size_t>(std::max(limit, 0))});
    for (std::size_t i = 0; i < count; ++i) list[i] = convert(entries[i]);
}

// Sets the flag of every listed level number that lies inside the list.
void setListedFlags(std::vector<bool>& flags, const std::string& stored)
{
    for (const int n : parseList(stored, ',')) {
        // A listed number such as 0 or one past the end gives -1 and is passed over.
        const long i = indexOf(flags, n);
        if (i >= 0) flags[static_cast<std::size_t>(i)] = true;
    }
}

// Flag i from entry i (non-zero is true) for the entries that fit the list.
void setFlagsInOrder(std::vector<bool>& flags, const std::string& stored)
{
    // Flags without a stored entry keep their present value, so the caller decides the default by
    // how it filled the list.
    const std::vector<int> entries = parseList(stored, ',');
    const std::size_t count = std::min(entries.size(), flags.size());
    for (std::size_t i = 0; i < count; ++i) flags[i] = entries[i] != 0;
}

// Raises the entry of level n to the value if that is larger; equal or lower values and levels
// outside the list change nothing. The cast to the element type loses nothing for stars, which
// callers clamp to 0-3 first.
template <typename List>
void keepLarger(List& list, int n, int value)
{
    const long i = indexOf(list, n);
    if (i < 0) return;
    auto& stored = list[static_cast<std::size_t>(i)];
    if (value > stored) stored = static_cast<typename List::value_type>(value);
}

// Unlike `keepLarger`, this overwrites in both directions, so a flag can be cleared again.
void setFlag(std::vector<bool>& flags, int n, bool value)
{
    const long i = indexOf(flags, n);
    if (i >= 0) flags[static_cast<std::size_t>(i)] = value;
}

std::string formatPath(const char* format, int n)
{
    // The longest result, the "export" path with an 11-character negative int, takes 28
    // characters. `snprintf` would cut a longer one short instead of writing past the buffer.
    char path[64];
    std::snprintf(path, sizeof path, format, n);
    return path;
}

// A line piece of a random colour below c: vertical (50-55) when the generator's next value
// is odd, else horizontal (60-65).
CandyAndTargetID randomLinePiece(int colourCount)
{
    // Orientation is drawn first, then the colour. A vertical piece with colour 4 is 54, a
    // horizontal one 64.
    const bool vertical = !cc::Math::random(); // random() is true for an even draw
    return (vertical ? 50 : 60) + cc::Math::random(0, colourCount);
}

} // namespace

// The work is done by `reset`, which builds its blank object with the `Fresh` constructor. Using
// this default constructor there would call `reset` again without end.
LevelManager::LevelManager()
{
    reset();
}

void LevelManager::reset()
{
    *this = LevelManager(Fresh{});
    // Read after the assignment above, so both counts are 0 here and stay 0 when the record is not
    // loaded.
    int levels = levelCount;
    int towerLevels = towerLevelCount;
    if (const auto* general = qen::RunDataManager::getInstance().getRunData<qen::RDGeneralData>()) {
        // `f18` is taken as the number of normal levels and `f19` as the number of tower levels.
        levels = general->getGeneralData().f18;
        towerLevels = general->getGeneralData().f19;
    }
    setLevelCounts(levels, towerLevels);
}

// Replaces the contents of the per-level lists instead of resizing them, so calling it after
// `load` drops the stars, scores and flags in memory. The unlocked levels and the tower awards are
// left as they are.
void LevelManager::setLevelCounts(int normalLevels, int towerCount)
{
    // Negative counts become 0 here, before the casts to an unsigned size below.
    levelCount = std::max(normalLevels, 0);
    towerLevelCount = std::max(towerCount, 0);
    const auto levels = static_cast<std::size_t>(levelCount);
    const auto towerLevels = static_cast<std::size_t>(towerLevelCount);
    levelStars.assign(levels, 0);
    levelScores.assign(levels, 0);
    thirdStarByAd.assign(levels, false);
    // The one list that starts as true: a level with no stored entry may still show the video
    // offer.
    loseVideoCanPop.assign(levels, true);
    towerStars.assign(towerLevels, 0);
    towerScores.assign(towerLevels, 0);
    towerThirdStarByAd.assign(towerLevels, false);
}

// --- Persistence -----------------------------------------------------------------------------

void LevelManager::load()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();

    // Has to be read before the star and score lists, as it limits how many of their entries are
    // taken. The tower values below follow the same order.
    unlockedLevel = store->getIntegerForKey(kCurrentLevelKey, 1);
    fillFromList(levelStars, store->getStringForKey(kLevelStarsKey), unlockedLevel, clampStars);
    fillFromList(levelScores, store->getStringForKey(kLevelScoreKey), unlockedLevel, [](int v) { return v; });
    // The numbers in this text name their levels themselves, so only the list's length limits
    // them, not the unlocked level.
    setListedFlags(thirdStarByAd, store->getStringForKey(kThirdStarByAdKey));
    setFlagsInOrder(loseVideoCanPop, store->getStringForKey(kLoseVideoCanPopKey));

    towerUnlockedLevel = store->getIntegerForKey(kTowerUnlockKey, 1);
    towerCompletedLevel = store->getIntegerForKey(kTowerCompleteKey, 0);
    fillFromList(towerStars, store->getStringForKey(kTowerStarsKey), towerUnlockedLevel, clampStars);
    fillFromList(towerScores, store->getStringForKey(kTowerScoreKey), towerUnlockedLevel, [](int v) { return v; });
    setListedFlags(towerThirdStarByAd, store->getStringForKey(kTowerThirdStarByAdKey));
    loadTowerStarAwards(store->getStringForKey(kTowerStarAwardKey));

    eventLevel = store->getIntegerForKey(kEventLevelKey, 1);
    eventTicketCount = store->getIntegerForKey(kEventTicketKey, kDailyEventTickets);
    missionLevel = store->getIntegerForKey(kMissionLevelKey, 1);
    eventScore = store->getIntegerForKey(kEventScoreKey, 0);
    passTimes = store->getIntegerForKey(kPassTimesKey, 0);

    // Runs after the tickets and pass count were read, so that on a new day the reset values
    // replace the stored ones.
    const bool newDay = refreshEveryDay();

    const auto* missions = qen::RunDataManager::getInstance().getRunData<qen::RDEventMissionData>();
    // Sized from the mission record first; stored flags beyond the number of missions are ignored.
    eventRewardGot.assign(missions ? missions->getMissions().size() : 0, false);
    setFlagsInOrder(eventRewardGot, store->getStringForKey(kEventRewardKey));

    // `isHardMode` searches this list while level files are read, so before this point no level
    // counts as hard.
    hardLevels = parseList(cc::EditorDataManager::getInstance().getString(kHardLevelTable, 0, 0), ',');

    passedLevelCount = unlockedLevel - 1;
    streakCount = store->getIntegerForKey(kStreakKey, 0);
    streakShown = streakCount;

    // Needs the tower scores loaded above, because at the top of the tower the last level's score
    // decides.
    repairTowerUnlock();

    // The daily reset changes the ticket count in memory only, so the new value is stored here.
    if (newDay) store->setIntegerForKey(kEventTicketKey, eventTicketCount);
}

bool LevelManager::refreshEveryDay()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The date is part of the key, so each day has a mark of its own and a new day finds none set.
    const std::string dayKey = TimeSystem::getInstance().getDateKey(kEveryDayKeyFormat);
    if (store->getBoolForKey(dayKey, false)) return false;

    eventTicketCount = kDailyEventTickets;
    GameData::getInstance().refreshPopGiftEnable();
    SuperDiscountGiftConfig::getInstance().refreshParaEveryDay();
    // From here on, further calls on the same day return false at the top and reset nothing.
    store->setBoolForKey(dayKey, true);
    store->setIntegerForKey("EveryDayPlayGameTimes", 0);
    FestivalActivityManager::getInstance().refreshEveryDay();
    setPassTimes(0);
    SignInManager::getInstance().isNewDay = true;
    // Skipped only when "firstAdTips" is true and "IsNewPlayerT" is false. Those are also the
    // defaults, so a store without either key leaves the gift flag untouched.
    if (!store->getBoolForKey("firstAdTips", true) || !store->getBoolForKey("IsNewPlayerT", false))
        store->setBoolForKey("EveryDayFirstFullGift", true);
    store->setBoolForKey("EveryDayFirstFull", false);
    // The service may not be installed. Its setters are called only when a value really has to
    // change.
    if (UserAdControlService* ads = UserAdControlService::getInstalled()) {
        if (ads->getIsFirstShowFull()) ads->setIsFirstShowFull(false);
        if (ads->getEveryDayRevialTimes() != 0) ads->setEveryDayRevialTimes(0);
    }
    return true;
}

void LevelManager::loadTowerStarAwards(const std::string& stored)
{
    // "2-1-0-0-," holds one entry whose pieces are 2, 1, 0, 0 and nothing, which gives stage 2 the
    // flags true, false, false.
    towerStarAwards.clear();
    std::size_t start = 0;
    while (start < stored.size()) {
        std::size_t end = stored.find(',', start);
        if (end == std::string::npos) end = stored.size();
        // Within an entry the places matter: the stage first, then the three flags.
        const std::vector<std::optional<int>> parts = splitPieces(stored.substr(start, end - start), '-');
        // Moved on before the checks below, since a dropped entry would otherwise be read again
        // forever.
        start = end + 1;
        // An entry without a stage, or naming a stage the tower does not have, is dropped.
        const int stage = parts[0].value_or(0);
        // A missing or malformed stage reads as 0 and is dropped here too.
        if (stage < 1 || stage > towerLevelCount) continue;
        std::array<bool, 3> flags{};
        // Flags missing at the end stay false, and an empty piece keeps its place: "2--1-" sets
        // only the second flag.
        for (std::size_t i = 0; i < flags.size() && i + 1 < parts.size(); ++i) flags[i] = parts[i + 1].value_or(0) != 0;
        // If a stage is listed twice, the later entry replaces the earlier one.
        towerStarAwards[stage] = flags;
    }
}

// Brings the two tower values back into step: below the top, the completed level is one less than
// the unlocked one. With 50 levels, unlocked 7 and completed 7 gives unlocked 8, while unlocked 7
// and completed 3 gives completed 6.
void LevelManager::repairTowerUnlock()
{
    const int t = towerLevelCount;
    if (towerUnlockedLevel < t) {
        if (towerUnlockedLevel == towerCompletedLevel)
            ++towerUnlockedLevel;
        else
            towerCompletedLevel = towerUnlockedLevel - 1;
    } else if (static_cast<int>(towerScores.size()) >= t) {
        // No level above the top can be unlocked to show that it was won, so a non-zero score on
        // the last level does. With 50 levels the result is 50 or 49.
        towerCompletedLevel = getTowerLevelScore(t) != 0 ? t : t - 1;
    }
}

// Writes back what `load` reads, except the pass count, which `setPassTimes` stores itself, and
// the streak. Reader and writer of each text must keep the same format.
void LevelManager::save() const
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kCurrentLevelKey, unlockedLevel);
    store->setStringForKey(kLevelStarsKey, numberList(levelStars, unlockedLevel));
    store->setStringForKey(kLevelScoreKey, numberList(levelScores, unlockedLevel));
    store->setStringForKey(kThirdStarByAdKey, setFlagNumbers(thirdStarByAd, unlockedLevel));
    saveLevelLoseVideoCanPop();
    store->setIntegerForKey(kTowerUnlockKey, towerUnlockedLevel);
    store->setIntegerForKey(kTowerCompleteKey, towerCompletedLevel);
    store->setStringForKey(kTowerStarsKey, numberList(towerStars, towerUnlockedLevel));
    store->setStringForKey(kTowerScoreKey, numberList(towerScores, towerUnlockedLevel));
    store->setStringForKey(kTowerThirdStarByAdKey, setFlagNumbers(towerThirdStarByAd, towerUnlockedLevel));

    std::string awards;
    // The map yields stages in ascending order, and only stages that have an entry are written.
    for (const auto& [stage, flags] : towerStarAwards) {
        awards += std::to_string(stage) + "-";
        for (const bool got : flags) awards += got ? "1-" : "0-";
        awards += ",";
    }
    store->setStringForKey(kTowerStarAwardKey, awards);

    // These flags belong to reward stages, not levels, so the whole list is written whatever level
    // is unlocked.
    store->setStringForKey(kEventRewardKey, flagList(eventRewardGot, static_cast<int>(eventRewardGot.size())));
    store->setIntegerForKey(kEventLevelKey, eventLevel);
    store->setIntegerForKey(kEventTicketKey, eventTicketCount);
    store->setIntegerForKey(kMissionLevelKey, missionLevel);
    // Only the stored value is raised to 0; the field keeps a negative score.
    store->setIntegerForKey(kEventScoreKey, std::max(eventScore, 0));
}

// Stores this one list by itself, so a changed flag can be kept without a full `save`.
void LevelManager::saveLevelLoseVideoCanPop() const
{
    engine::UserDefault::getInstance()->setStringForKey(kLoseVideoCanPopKey, flagList(loseVideoCanPop, unlockedLevel));
}

// --- Level files -----------------------------------------------------------------------------

std::string LevelManager::levelFilePath(int n)
{
    return formatPath("export/level_%d.bin", n);
}

std::string LevelManager::towerLevelFilePath(int n)
{
    return formatPath("tower/level_%d.bin", n);
}

// The path alone picks the file, and `n` is handed on to the level reader. `playingLevel` is left
// alone, which lets `getStreakGift` look into a level without making it the current one.
std::unique_ptr<Level> LevelManager::readLevelFile(int n, const std::string& path) const
{
    cc::InputStream stream(path);
    if (!stream.valid()) return nullptr;
    return Level::read(n, stream, [this](int level) { return isHardMode(level); });
}

std::unique_ptr<Level> LevelManager::getLevel(int n)
{
    if (n < 1 || n > levelCount) return nullptr;
    // Set before the file is read, so it holds n even when reading fails and null is returned.
    playingLevel = n;
    return readLevelFile(n, levelFilePath(n));
}

std::unique_ptr<Level> LevelManager::getEventLevel(int n)
{
    // The lower bound is the last normal level itself: with 100 normal levels, 100 to 112 are
    // accepted.
    if (n < levelCount || n > levelCount + kEventLevelSpan) return nullptr;
    playingLevel = n;
    return readLevelFile(n, levelFilePath(n));
}

std::unique_ptr<Level> LevelManager::getTowerLevel(int n)
{
    if (n < 1 || n > towerLevelCount) return nullptr;
    // Normal, event and tower levels share this field, so the number alone does not tell normal
    // level 5 from tower level 5.
    playingLevel = n;
    return readLevelFile(n, towerLevelFilePath(n));
}

bool LevelManager::isHardMode(int n) const
{
    return std::find(hardLevels.begin(), hardLevels.end(), n) != hardLevels.end();
}

// --- Normal levels -----------------------------------------------------------------------------

int LevelManager::getLevelStarCount(int n) const
{
    return valueAt(levelStars, n);
}

int LevelManager::getLevelScore(int n) const
{
    return valueAt(levelScores, n);
}

void LevelManager::setLevelStarCount(int n, int stars)
{
    // Clamped before the comparison, so 5 stars are stored as 3 and a negative count never
    // replaces anything.
    keepLarger(levelStars, n, clampStars(stars));
}

void LevelManager::setLevelScore(int n, int score)
{
    keepLarger(levelScores, n, score);
}

bool LevelManager::getIsGetThirdStarByAd(int n) const
{
    return valueAt(thirdStarByAd, n);
}

void LevelManager::setIsGetThirdStarByAd(int n, bool value)
{
    setFlag(thirdStarByAd, n, value);
}

bool LevelManager::getLevelLoseVideoCanPop(int n) const
{
    // A number outside the list gives false, although the entries themselves start as true.
    return valueAt(loseVideoCanPop, n);
}

void LevelManager::setLevelLoseVideoCanPop(int n, bool value)
{
    setFlag(loseVideoCanPop, n, value);
}

int LevelManager::countTotalStarNum() const
{
    int total = 0;
    // `savedRange` ends the sum at the list's end if the unlocked level lies beyond it.
    for (int n = 1; n <= savedRange(levelStars, unlockedLevel); ++n) total += getLevelStarCount(n);
    return total;
}

bool LevelManager::isNewestUnlockLv() const
{
    // Once the last normal level has a score this is false for every level, including the highest
    // unlocked one.
    return playingLevel == unlockedLevel && getLevelScore(levelCount) == 0;
}

void LevelManager::setPassTimes(int times)
{
    passTimes = times;
    engine::UserDefault::getInstance()->setIntegerForKey(kPassTimesKey, times);
}

// --- Tower levels ------------------------------------------------------------------------------

int LevelManager::getTowerLevelStarCount(int n) const
{
    return valueAt(towerStars, n);
}

int LevelManager::getTowerLevelScore(int n) const
{
    return valueAt(towerScores, n);
}

void LevelManager::setTowerLevelStarCount(int n, int stars)
{
    keepLarger(towerStars, n, clampStars(stars));
}

void LevelManager::setTowerLevelScore(int n, int score)
{
    keepLarger(towerScores, n, score);
}

bool LevelManager::getIsTowerGetThirdStarByAd(int n) const
{
    return valueAt(towerThirdStarByAd, n);
}

void LevelManager::setIsTowerGetThirdStarByAd(int n, bool value)
{
    setFlag(towerThirdStarByAd, n, value);
}

int LevelManager::countTowerLvStars(int from, int to) const
{
    // A range that leaves the tower is refused as a whole: with 50 levels, 48 to 52 gives 0, not a
    // partial sum. An empty range, `from` above `to`, also gives 0.
    if (from <= 0 || to > towerLevelCount) return 0;
    int total = 0;
    for (int n = from; n <= to; ++n) total += getTowerLevelStarCount(n);
    return total;
}

bool LevelManager::getTowerStarAwardGet(int stage, int index) const
{
    if (stage <= 0 || index < 0 || index > 2 || stage > towerLevelCount) return false;
    // `find` is used so that asking about a stage does not create an entry for it.
    const auto found = towerStarAwards.find(stage);
    return found != towerStarAwards.end() && found->second[static_cast<std::size_t>(index)];
}

void LevelManager::setTowerStarAwardGet(int stage, int index, bool got)
{
    if (stage <= 0 || index < 0 || index > 2 || stage > towerLevelCount) return;
    // Indexing the map creates a missing entry with three false flags, even when `got` is false,
    // and `save` then writes that stage.
    towerStarAwards[stage][static_cast<std::size_t>(index)] = got;
}

// --- Pre-level items and streak ----------------------------------------------------------------

void LevelManager::addToFlyPropVec(CandyAndTargetID id, bool flag)
{
    // Both vectors grow together, since the item at place i is described by the flag at place i.
    flyProps.push_back(id);
    flyPropFlags.push_back(flag);
}

void LevelManager::changFlyTypeVec(int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= flyPropFlags.size()) return;
    flyPropFlags[static_cast<std::size_t>(i)] = !flyPropFlags[static_cast<std::size_t>(i)];
}

void LevelManager::getStreakGift(int streak, int level)
{
    // A damaged colour count must not turn the gifts into other pieces: there are six colours.
    int colours = 0;
    // The level file is read only for its colour count, and the level is freed again at the end of
    // this statement.
    if (const std::unique_ptr<Level> read = readLevelFile(level, levelFilePath(level)))
        colours = std::clamp(read->colourCount, 0, 6);
    // Cleared before the streak is checked, so a streak of 0 also removes the gifts of an earlier
    // call.
    streakGifts.clear();
    if (streak <= 0) return;
    // The thresholds add up: a streak of 4 gives a line piece and item 140, a streak of 7 puts a
    // 70-based piece between them.
    if (streak >= 3) streakGifts.push_back(randomLinePiece(colours));
    if (streak >= 6) streakGifts.push_back(70 + cc::Math::random(0, colours));
    streakGifts.push_back(kAddMovesItem);
}

// --- Event -------------------------------------------------------------------------------------

void LevelManager::resetRewardGetState()
{
    // Keeps the list's length and changes memory only; the stored flags follow with the next
    // `save`.
    std::fill(eventRewardGot.begin(), eventRewardGot.end(), false);
}
