#pragma once

#include "tests/support/BigEndianWriter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace testsupport {

// One cell as a level file stores it.
struct LevelFileCell {
    int16_t exists = 1; // 0 makes the cell a hole
    int16_t elementId = 0;
    int16_t bottomId = 0;
    int16_t topId = 0;
    int16_t flowDirection = 0;
};

// One board block: its play position, its 81 cells and its spawn and exit lists.
struct LevelFileBoard {
    int16_t position = 0;
    std::array<LevelFileCell, 81> cells{}; // [9 * row + col]
    std::vector<std::pair<int16_t, int16_t>> spawns; // (column, row), as written
    std::vector<std::pair<int16_t, int16_t>> exits;  // (column, row), as written

    LevelFileCell& cell(int row, int col) { return cells[static_cast<std::size_t>(9 * row + col)]; }
    LevelFileBoard& addSpawn(int col, int row);
    LevelFileBoard& addExit(int col, int row);
    // Every cell of row 8 spawns.
    LevelFileBoard& spawnAlongTopRow();
    // Sets the element id of every cell.
    LevelFileBoard& fillElements(int16_t elementId);
};

// A portal record: entrance and exit as (play position, column, row).
struct LevelFilePortal {
    int16_t fromPosition = 0;
    int16_t fromCol = 0;
    int16_t fromRow = 0;
    int16_t toPosition = 0;
    int16_t toCol = 0;
    int16_t toRow = 0;
};

// Where the parts of the last written file start, for tests that damage a file.
struct LevelFileLayout {
    std::size_t targetCount = 0;
    std::size_t dropCount = 0;
    std::size_t chargeReleaseCount = 0;
    std::array<std::size_t, 6> boardBlock{};
    std::array<std::size_t, 6> portalBlock{};
    std::size_t end = 0;
};

// Writes level files in code, in the record layout the level reader expects: header,
// goals (ids as the file writes them: 10 is the score goal, 50-53 the made specials),
// drop weights, the three small settings, six board blocks (cells from row 8 down to 0,
// (column, row) lists) and six portal blocks.
//
//     LevelFileBuilder level;
//     level.moves(25).addTarget(1, 30).addDropWeight(1, 10).addDropWeight(2, 10);
//     level.addBoard(0).spawnAlongTopRow().cell(4, 4).topId = 120;
//     auto bytes = level.bytes();
//
// By default the two ignored values are 0, there are 5 colours, seed 0, 20 moves, star
// scores 1000/2000/3000, no goals and no drop weights, no colour balls or butterflies, a
// charge release count of 3, and a portal block flagged 1 (with its portals) for every
// slot that has a board or portals, 0 otherwise.
class LevelFileBuilder {
public:
    LevelFileBuilder& header(int16_t first, int16_t second);
    LevelFileBuilder& colourCount(int16_t value);
    LevelFileBuilder& seed(int16_t value);
    LevelFileBuilder& moves(int16_t value);
    LevelFileBuilder& starScores(int32_t one, int32_t two, int32_t three);
    LevelFileBuilder& addTarget(int32_t fileId, int32_t count);
    LevelFileBuilder& addDropWeight(int16_t id, int16_t weight);
    LevelFileBuilder& colourBallPercent(int16_t value);
    LevelFileBuilder& maxButterflies(int16_t value);
    LevelFileBuilder& chargeReleaseCount(int16_t value);

    // The board block of slot 0-5, created (all cells existing, random colour) on first
    // use with the given play position (default: the slot).
    LevelFileBoard& addBoard(int slot, std::optional<int16_t> position = std::nullopt);
    LevelFileBoard& board(int slot) { return *_boards[static_cast<std::size_t>(slot)]; }
    // A portal record in the portal block of `slot`.
    LevelFileBuilder& addPortal(int slot, const LevelFilePortal& portal);
    // Overrides the portal block flag of a slot.
    LevelFileBuilder& portalFlag(int slot, int16_t flag);

    BigEndianWriter writer() const;
    std::vector<unsigned char> bytes() const { return writer().bytes(); }
    // The offsets of the file bytes() writes.
    LevelFileLayout layout() const;

private:
    BigEndianWriter write(LevelFileLayout* layout) const;

    int16_t _ignored[2] = {0, 0};
    int16_t _colourCount = 5;
    int16_t _seed = 0;
    int16_t _moves = 20;
    int32_t _stars[3] = {1000, 2000, 3000};
    std::vector<std::pair<int32_t, int32_t>> _targets;
    std::vector<std::pair<int16_t, int16_t>> _dropWeights;
    int16_t _colourBallPercent = 0;
    int16_t _maxButterflies = 0;
    int16_t _chargeReleaseCount = 3;
    std::array<std::optional<LevelFileBoard>, 6> _boards;
    std::array<std::vector<LevelFilePortal>, 6> _portals;
    std::array<std::optional<int16_t>, 6> _portalFlags;
};

// Overwrites the big-endian int16 at `offset` of a file.
void patchJInt16(std::vector<unsigned char>& bytes, std::size_t offset, int16_t value);

} // namespace testsupport
