#pragma once

#include "game/board/Board.h"
#include "game/board/CandyAndTargetID.h"
#include "game/board/LevelTarget.h"

#include "engine/base/RefPtr.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace cc {
class InputStream;
}

class RandomObject;

// One level as read from its level file: up to six 9 x 9 boards, the goals, the move
// budget, the star scores and the pool new pieces are drawn from.
class Level {
public:
    static constexpr int kBoardSlots = 6;
    // The drop pool is padded with random-colour fillers (0) up to this size.
    static constexpr std::size_t kMinDropPoolSize = 100;
    // A level whose drop weights add up to more than this is refused as damaged.
    static constexpr std::size_t kMaxDropPoolSize = 65536;

    // The hard-level test of the level list, asked once per goal read.
    using HardLevelTest = std::function<bool(int levelNumber)>;

    Level();
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    Level(Level&&) noexcept;
    Level& operator=(Level&&) noexcept;

    // Reads one level record at the stream's position into this freshly constructed
    // level, creating its boards and filling their cells. Returns false, and leaves the
    // level as freshly constructed, when the record is cut short or damaged: a negative
    // count, a count whose records do not fit in the bytes left, a play position outside
    // 0-5, or drop weights adding up to more than kMaxDropPoolSize. Spawn, exit and
    // portal entries naming a cell that does not exist are skipped. `isHardMode` may be
    // empty (no level is hard).
    [[nodiscard]] bool initWithLevelNumber(int levelNumber, cc::InputStream& in,
                                           const HardLevelTest& isHardMode = {});
    // A new level read from the stream, or null when the record is cut short or damaged.
    static std::unique_ptr<Level> read(int levelNumber, cc::InputStream& in, const HardLevelTest& isHardMode = {});

    // The level controller's generator, used by the colour and drop choices; while none
    // is set they draw from lrand48. Not owned.
    void setRandom(RandomObject* random) { _random = random; }
    RandomObject* getRandom() const { return _random; }

    // A colour 1-6 drawn from the drop pool: draws r until the entry at r mod size is a
    // colour. A pool without any colour that can be drawn (a seeded generator reaches
    // only the first 32768 entries) gives colour 1 without drawing.
    int getRandNormalColorId() const;
    // The id of the next piece to drop into a spawn cell: the pool entry at r mod size,
    // a colour turned into its colour-change ball when a second draw, always from
    // lrand48, mod 100 is below colourBallPercent. An empty pool gives 0 without drawing.
    CandyAndTargetID getDropBoxSpriteId() const;

    // The board in slot 0-5, or null (empty slot or out of range).
    Board* getBoard(int slot) const;
    // The board played in play position 0-5, or null.
    Board* getBoardAtPosition(int position) const;

    int32_t levelNumber = 1;
    int32_t colourCount = 0;
    int32_t seed = 0;
    int32_t moves = 0;
    int32_t colourBallPercent = 0;
    int32_t maxButterflies = 0;
    int32_t chargeReleaseCount = 3; // 1-3
    int32_t dropEntryCount = 0;
    std::vector<int32_t> dropPool;
    std::map<int32_t, int32_t> dropWeights; // id -> weight
    std::vector<int32_t> starScores;        // one, two and three stars
    std::vector<Target> targets;            // file order
    std::vector<int32_t> boardOrder;        // play position -> slot, -1 for none
    std::vector<engine::RefPtr<Board>> boards; // by slot, null for an empty slot
    bool isHard = false;
    bool hasTreasure = false;

private:
    // One draw from the controller's generator, or from lrand48 while there is none.
    unsigned drawIndex() const;

    RandomObject* _random = nullptr;
};
