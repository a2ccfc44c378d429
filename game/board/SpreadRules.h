#pragma once

#include "game/board/IBoardView.h"
#include "game/board/LevelTarget.h"

#include <optional>
#include <vector>

class ILevelContext;

// Where spreading obstacles grow (the end-of-turn rules decide when they are asked).
namespace SpreadRules {

// Ice spreading from the ice floor at `ice`: the first neighbour (above, below, right,
// left) that is on the board, not a hole, has no floor sprite and holds a movable piece.
std::optional<CellPos> iceSpreadCell(const IBoardView& board, CellPos ice);

// Rock growth from the rock at `rock`: the first neighbour (same order) holding a
// coloured piece whose cell has no top or only a stick.
std::optional<CellPos> rockSpreadCell(const IBoardView& board, CellPos rock);

// The pieces an infection source at `source` can infect: of the eight surrounding cells,
// row offsets -1, 0, +1 and within each column offsets -1, 0, +1, those holding a
// coloured piece under no top or only a stick.
std::vector<CellPos> infectionCandidates(const IBoardView& board, CellPos source);

// A spread ice floor or rock un-collects one of its goal: every goal with `id` gets
// collected = min(needed, collected) - 1 (it may go below 0). Returns whether any goal had it.
bool uncollectSpreadGoal(std::vector<LevelTarget>& targets, CandyAndTargetID id);
// The same on the level's goals, then the goal display is redrawn.
void uncollectSpreadGoal(ILevelContext& level, CandyAndTargetID id);

// A piece that has a colour and whose cell has no top or a
// stick: what rock growth and infection may take.
bool isTakeableColoredPiece(const IBoardView& board, CellPos cell);

} // namespace SpreadRules
