#pragma once

#include "tests/support/LevelFileBuilder.h"

#include <string>

namespace testsupport {

// Level files for whole-level runs (the level runner's tests and benchmarks), built in code.
//
// The pattern board: every cell falls downwards and row 8 spawns; colours 2-5 laid so that
// no line stands and (0, 0), (0, 1) and (1, 2) hold colour 1. The first move in row-major
// order is (0, 2) > (1, 2), which brings the third 1 into row 0 and clears all three. With
// a drop pool of colours 2-5 only, the board then holds no colour 1 at all.
namespace RunnerLevels {

// Colours of the pattern board, and the move that clears its three 1s.
int16_t patternColour(int row, int col);
constexpr const char* kPatternMove = "0,2>1,2";

// Lays the pattern board into a board block.
LevelFileBoard& layPatternBoard(LevelFileBoard& board);
// A level of `boards` pattern boards (play positions in slot order), a drop pool of
// colours 2-5, the goal of colour 1 `goal` times and `moves` moves.
LevelFileBuilder patternLevel(int boards, int goal, int moves);

// Three pieces in a row on an otherwise empty board (holes), two of them colour 1: no
// move exists however they are shuffled, so the level fails after its reshuffles.
LevelFileBuilder noMoveLevel();

// A full 9 x 9 board of random colours from a pool of five, spawning along row 8, seeded,
// with a goal it cannot reach in `moves` moves: play runs until the moves are spent.
LevelFileBuilder busyLevel(int moves, int16_t seed);

// The file's bytes as a string (TempDir::writeFile).
std::string fileText(const LevelFileBuilder& level);

} // namespace RunnerLevels

} // namespace testsupport
