#include "game/board/Level.h"

#include "game/board/RandomObject.h"

#include "qenCore/data/InputStream.h"

#include "engine/platform/Random.h"

#include <algorithm>
#include <cstddef>

namespace {

// Goal ids as the level files write them, mapped to the ids the game counts with.
CandyAndTargetID mapFileTargetId(int32_t fileId)
{
    switch (fileId) {
    case 10: return CandyId::ScoreTarget;
    case 50: return CandyId::VerticalLineTarget;
    case 51: return CandyId::HorizontalLineTarget;
    case 52: return CandyId::BombTarget;
    case 53: return CandyId::ColorBomb;
    default: return fileId;
    }
}

// The primitives of one level record over the input stream, with the checks that keep a
// damaged file from steering the reader: once anything is wrong, ok() is false for good.
class LevelRecordReader {
public:
    explicit LevelRecordReader(cc::InputStream& in) : _in(in) {}

    int16_t int16() { return _in.ReadJInt16(); }
    int32_t int32() { return _in.ReadJInt32(); }

    // An int16 count of records of `recordBytes` bytes each. A negative count, or one
    // whose records do not fit in the bytes left, marks the record damaged and gives 0.
    int count(std::size_t recordBytes)
    {
        const int n = int16();
        if (n < 0 || static_cast<std::size_t>(n) * recordBytes > _in.remaining()) {
            _damaged = true;
            return 0;
        }
        return n;
    }

    void markDamaged() { _damaged = true; }
    bool ok() const { return !_damaged && !_in.failed(); }

private:
    cc::InputStream& _in;
    bool _damaged = false;
};

constexpr std::size_t kPairOfInt16 = 4;
constexpr std::size_t kPortalRecordBytes = 12;

bool isPlayPosition(int position)
{
    return position >= 0 && position < Level::kBoardSlots;
}

// A (column, row) list of a board block: each listed cell that exists gets the flag.
void readCellList(LevelRecordReader& reader, Board& board, bool CellInfo::*flag)
{
    const int n = reader.count(kPairOfInt16);
    for (int i = 0; i < n; ++i) {
        const int col = reader.int16();
        const int row = reader.int16();
        if (CellInfo* cell = board.getCellInfo(row, col)) cell->*flag = true;
    }
}

// The cell of a portal record: play position through the play order to a board, then
// (row, col) on it. Null when any of them does not exist.
CellInfo* portalCell(const Level& level, int position, int col, int row)
{
    Board* board = level.getBoardAtPosition(position);
    return board ? board->getCellInfo(row, col) : nullptr;
}

} // namespace

Level::Level() : boardOrder(kBoardSlots, -1), boards(kBoardSlots) {}

Level::~Level() = default;
Level::Level(Level&&) noexcept = default;
Level& Level::operator=(Level&&) noexcept = default;

std::unique_ptr<Level> Level::read(int levelNumber, cc::InputStream& in, const HardLevelTest& isHardMode)
{
    auto level = std::make_unique<Level>();
    if (!level->initWithLevelNumber(levelNumber, in, isHardMode)) return nullptr;
    return level;
}

bool Level::initWithLevelNumber(int levelNumber_, cc::InputStream& in, const HardLevelTest& isHardMode)
{
    LevelRecordReader reader(in);
    const auto fail = [this] {
        *this = Level();
        return false;
    };
    levelNumber = levelNumber_;

    reader.int16();
    reader.int16();
    colourCount = reader.int16();
    seed = reader.int16();
    moves = reader.int16();
    starScores.clear();
    for (int i = 0; i < 3; ++i) starScores.push_back(reader.int32());

    const int targetCount = reader.count(8);
    for (int i = 0; i < targetCount; ++i) {
        const CandyAndTargetID id = mapFileTargetId(reader.int32());
        const int32_t needed = reader.int32();
        targets.push_back({id, needed});
        if (id == CandyId::Treasure) hasTreasure = true;
        isHard = isHardMode ? isHardMode(levelNumber) : false;
    }

    dropEntryCount = reader.count(kPairOfInt16);
    for (int i = 0; i < dropEntryCount; ++i) {
        const int32_t id = reader.int16();
        dropWeights[id] = reader.int16();
    }

    colourBallPercent = reader.int16();
    maxButterflies = reader.int16();
    const int releaseCount = reader.int16();
    chargeReleaseCount = releaseCount >= 1 && releaseCount <= 3 ? releaseCount : 3;
    if (!reader.ok()) return fail();

    std::size_t poolSize = 0;
    for (const auto& [id, weight] : dropWeights) poolSize += static_cast<std::size_t>(std::max(weight, 0));
    if (poolSize > kMaxDropPoolSize) return fail();
    dropPool.clear();
    dropPool.reserve(std::max(poolSize, kMinDropPoolSize));
    for (const auto& [id, weight] : dropWeights) dropPool.insert(dropPool.end(), std::max(weight, 0), id);
    if (dropPool.size() < kMinDropPoolSize) dropPool.resize(kMinDropPoolSize, CandyId::RandomColor);

    boardOrder.assign(kBoardSlots, -1);
    boards.assign(kBoardSlots, nullptr);

    for (int slot = 0; slot < kBoardSlots; ++slot) {
        if (reader.int16() == 0) continue;
        const int position = reader.int16();
        if (!isPlayPosition(position)) reader.markDamaged();
        if (!reader.ok()) return fail();

        Board* board = Board::create();
        boards[static_cast<std::size_t>(slot)] = board;
        for (int row = Board::kRows - 1; row >= 0; --row) {
            for (int col = 0; col < Board::kCols; ++col) {
                const int exists = reader.int16();
                const int elementId = reader.int16();
                const int bottomId = reader.int16();
                const int topId = reader.int16();
                const int flowDirection = reader.int16();
                board->getCellInfo(row, col)->initCellInfo(slot, row, col, exists == 0, bottomId, topId,
                                                           flowDirection, elementId);
            }
        }
        readCellList(reader, *board, &CellInfo::isSpawn);
        readCellList(reader, *board, &CellInfo::isTreasureExit);
        if (!reader.ok()) return fail();
        boardOrder[static_cast<std::size_t>(position)] = slot;
    }

    // A portal block flagged 0 only means the slot has no portals: its board stays, as
    // the play order may name it.
    for (int slot = 0; slot < kBoardSlots; ++slot) {
        if (reader.int16() == 0) continue;
        const int portalCount = reader.count(kPortalRecordBytes);
        for (int i = 0; i < portalCount; ++i) {
            int16_t v[6];
            for (int16_t& value : v) value = reader.int16();
            CellInfo* entrance = portalCell(*this, v[0], v[1], v[2]);
            CellInfo* exit = portalCell(*this, v[3], v[4], v[5]);
            if (!entrance || !exit) continue;
            exit->portalFrom = entrance;
            entrance->portalTo = exit;
        }
        if (!reader.ok()) return fail();
    }
    // A flag cut short reads as 0, so the last check comes after the loop.
    if (!reader.ok()) return fail();
    return true;
}

Board* Level::getBoard(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(boards.size())) return nullptr;
    return boards[static_cast<std::size_t>(slot)].get();
}

Board* Level::getBoardAtPosition(int position) const
{
    if (position < 0 || position >= static_cast<int>(boardOrder.size())) return nullptr;
    return getBoard(boardOrder[static_cast<std::size_t>(position)]);
}

unsigned Level::drawIndex() const
{
    const unsigned r =
        _random ? static_cast<unsigned>(_random->rand()) : static_cast<unsigned>(engine::Random::next());
    return r % static_cast<unsigned>(dropPool.size());
}

int Level::getRandNormalColorId() const
{
    // A seeded generator only reaches the entries below its largest value; when none of
    // the entries that can be drawn is a colour, the drawing would never end.
    std::size_t reachable = dropPool.size();
    if (_random && _random->isSeeded())
        reachable = std::min(reachable, static_cast<std::size_t>(RandomObject::kMaxSeededValue) + 1);
    const auto end = dropPool.begin() + static_cast<std::ptrdiff_t>(reachable);
    if (std::none_of(dropPool.begin(), end, CandyId::isNormalColor)) return 1;
    for (;;) {
        const int32_t v = dropPool[drawIndex()];
        if (CandyId::isNormalColor(v)) return v;
    }
}

CandyAndTargetID Level::getDropBoxSpriteId() const
{
    if (dropPool.empty()) return CandyId::RandomColor;
    const int32_t v = dropPool[drawIndex()];
    if (CandyId::isNormalColor(v) && engine::Random::next() % 100 < colourBallPercent)
        return CandyId::colorChangeBallOf(v);
    return v;
}
