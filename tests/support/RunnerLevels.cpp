/*
 * Composes level files for whole-level runs from a few board layouts: a fixed pattern, a board
 * without moves and a seeded board left to random colours. The level functions fill a
 * LevelFileBuilder, which fileText turns into bytes.
 */
#include "tests/support/RunnerLevels.h"

namespace testsupport {

namespace RunnerLevels {

namespace {

constexpr int16_t kFallDown = 204;

// Sets the flow before adding the spawns and returns the board for chaining.
LevelFileBoard& fallingBoard(LevelFileBoard& board)
{
    for (LevelFileCell& cell : board.cells) cell.flowDirection = kFallDown;
    return board.spawnAlongTopRow();
}

} // namespace

int16_t patternColour(int row, int col)
{
    if ((row == 0 && (col == 0 || col == 1)) || (row == 1 && col == 2)) return 1;
    // Along a row the colours alternate two values; up a column they cycle through four.
    return static_cast<int16_t>(2 + (row + 2 * col) % 4);
}

LevelFileBoard& layPatternBoard(LevelFileBoard& board)
{
    fallingBoard(board);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) board.cell(row, col).elementId = patternColour(row, col);
    return board;
}

LevelFileBuilder patternLevel(int boards, int goal, int moves)
{
    LevelFileBuilder level;
    level.moves(static_cast<int16_t>(moves)).colourCount(4).seed(7).addTarget(1, goal);
    // Colour 1 is the goal but gets no drop weight here.
    for (int16_t colour = 2; colour <= 5; ++colour) level.addDropWeight(colour, 10);
    for (int slot = 0; slot < boards; ++slot) layPatternBoard(level.addBoard(slot));
    return level;
}

LevelFileBuilder noMoveLevel()
{
    LevelFileBuilder level;
    level.moves(10).addTarget(1, 10).addDropWeight(1, 10).addDropWeight(2, 10);
    LevelFileBoard& board = level.addBoard(0);
    // Every cell becomes a hole first; then columns 3-5 of row 4 are opened with colours 1, 2, 1.
    for (LevelFileCell& cell : board.cells) cell.exists = 0;
    const int16_t colours[3] = {1, 2, 1};
    for (int col = 3; col <= 5; ++col) {
        board.cell(4, col).exists = 1;
        board.cell(4, col).elementId = colours[col - 3];
    }
    return level;
}

LevelFileBuilder busyLevel(int moves, int16_t seed)
{
    LevelFileBuilder level;
    level.moves(static_cast<int16_t>(moves)).colourCount(5).seed(seed).addTarget(1, 5000);
    for (int16_t colour = 1; colour <= 5; ++colour) level.addDropWeight(colour, 10);
    // No elementId is set, unlike in the pattern board.
    fallingBoard(level.addBoard(0));
    return level;
}

std::string fileText(const LevelFileBuilder& level)
{
    return level.writer().str();
}

} // namespace RunnerLevels

} // namespace testsupport
