#pragma once

#include "game/board/ButterflyTargetVec.h"
#include "game/board/IBoardView.h"
#include "game/board/LevelTarget.h"

#include <optional>
#include <vector>

// How the board chooses where a butterfly flies (findTarget): the seven target lists are
// filled from the board and the level's goals, and the first list in priority order that
// holds a cell no other butterfly has chosen yields one at random.
namespace ButterflyTargets {

// Pieces a butterfly may go for through their cover or floor: not a butterfly, the
// treasure, the colour bomb or the infection source.
bool isAllowFindType(CandyAndTargetID id);

// The id the first open goal wants, in the level's goal order; score goals (131) are
// skipped. 0 when no other goal is open.
CandyAndTargetID wantedTarget(const std::vector<LevelTarget>& targets);

// Empties the chain and fills it from the board (collecTargetsData). The covered and
// uncovered piece lists are filled only with `withGoldenSpread`.
void collecTargetsData(const IBoardView& board, const std::vector<LevelTarget>& targets, bool withGoldenSpread,
                       ButterflyTargetChain& chain);

// Fills the chain, chooses and locks a cell. Returns it, or none when no list yields one
// (the butterfly is then destroyed where it stands).
std::optional<CellPos> findTarget(const IBoardView& board, const std::vector<LevelTarget>& targets,
                                  bool withGoldenSpread, ButterflyTargetChain& chain, ButterflyLocks& locks);

} // namespace ButterflyTargets
