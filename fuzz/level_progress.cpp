// Random stored values for level progress: the input's lines become the values of the
// progress keys (the unlocked levels as numbers, the lists as texts), then the progress is
// loaded and saved. Whatever the values, every per-level list keeps its length, stars stay
// 0-3 and saving writes no more entries than there are levels.
#include "game/level/LevelManager.h"

#include "engine/platform/UserDefault.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kLevels = 20;
constexpr int kTowerLevels = 12;

void sizeFor(LevelManager& manager)
{
    manager.reset();
    manager.setLevelCounts(kLevels, kTowerLevels);
}

void check(bool condition)
{
    if (!condition) std::abort();
}

std::size_t entries(const std::string& text)
{
    // Counts commas, not the texts between them: "3,2,1," gives 3 but "3,2,1" gives 2, and an
    // empty text gives 0.
    std::size_t count = 0;
    for (const char c : text) count += c == ',';
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Runs once, before the first getInstance call below, so the store path points into a fresh
    // temporary folder by the time the store is used.
    static const bool ready = [] {
        char folder[] = "/tmp/fuzz_level_progress_XXXXXX";
        if (!mkdtemp(folder)) std::abort();
        engine::UserDefault::setStorePath(std::string(folder) + "/UserDefault.db");
        return true;
    }();
    (void)ready;

    // Starts with one empty line so that back() is valid when the first byte arrives.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(data[i]);
    }
    // Three numbers and eight lists make 11 lines: missing ones become empty and surplus ones are
    // dropped, so the fixed indexes below are valid.
    lines.resize(11);

    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(LevelManager::kCurrentLevelKey, std::atoi(lines[0].c_str()));
    store->setIntegerForKey(LevelManager::kTowerUnlockKey, std::atoi(lines[1].c_str()));
    store->setIntegerForKey(LevelManager::kTowerCompleteKey, std::atoi(lines[2].c_str()));
    const char* const listKeys[] = {
        LevelManager::kLevelStarsKey,   LevelManager::kLevelScoreKey,          LevelManager::kThirdStarByAdKey,
        LevelManager::kLoseVideoCanPopKey, LevelManager::kTowerStarsKey,      LevelManager::kTowerScoreKey,
        LevelManager::kTowerThirdStarByAdKey, LevelManager::kTowerStarAwardKey,
    };
    for (std::size_t i = 0; i < 8; ++i) store->setStringForKey(listKeys[i], lines[3 + i]);

    LevelManager& manager = LevelManager::getInstance();
    // The manager is a singleton, so it is reset and given its level counts before load; the size
    // checks below compare with those counts.
    sizeFor(manager);
    manager.load();
    check(manager.levelStars.size() == kLevels && manager.levelScores.size() == kLevels);
    check(manager.thirdStarByAd.size() == kLevels && manager.loseVideoCanPop.size() == kLevels);
    check(manager.towerStars.size() == kTowerLevels && manager.towerScores.size() == kTowerLevels);
    check(manager.towerThirdStarByAd.size() == kTowerLevels);
    for (const int8_t stars : manager.levelStars) check(stars >= 0 && stars <= 3);
    // An award is keyed by a level number counted from 1, so 12 passes while 0 and 13 abort.
    for (const auto& award : manager.towerStarAwards) check(award.first >= 1 && award.first <= kTowerLevels);

    manager.save();
    check(entries(store->getStringForKey(LevelManager::kLevelStarsKey)) <= kLevels);
    check(entries(store->getStringForKey(LevelManager::kLoseVideoCanPopKey)) <= kLevels);
    check(entries(store->getStringForKey(LevelManager::kTowerScoreKey)) <= kTowerLevels);
    return 0;
}
