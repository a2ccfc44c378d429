#pragma once

#include "game/board/IBoardView.h"

#include <vector>

class BoardGrid;

// The turn of conveyor belts (IConvoyer kinds) without sprites: each belt cell carries its
// piece and its cover one cell along. The sprites run it on the clock: the belt starts
// after kStartDelay, its piece and cover take kMoveTime to arrive.
namespace ConveyorRules {

constexpr float kStartDelay = 0.35f;
constexpr float kMoveTime = 0.6f;

// The cell a belt id carries towards from `belt`: 290, 291, 2901 the next higher column;
// 292, 293, 2900 the next lower row; 294, 295, 2903 the next lower column; 296, 297,
// 2902 the next higher row. `belt` itself for any other id.
CellPos nextCell(CellPos belt, CandyAndTargetID beltId);

// What one belt cell does this turn (disposeData).
struct Step {
    CellPos from;
    CellPos to;
    bool moves = false;            // false: the next cell is off the board or a hole
    bool carriesPiece = false;
    bool carriesCover = false;
    CandyAndTargetID coverId = 0;  // written into the next cell's topId on arrival
    bool clearsNextTop = false;    // no cover here: the next cell's topId becomes 0 at once
};

// The step of the belt under `belt` (its floor sprite is the belt).
Step plan(const IBoardView& board, CellPos belt);
// The steps of the belts in the board's conveyor order, all on the board as it stands.
std::vector<Step> planTurn(const IBoardView& board, const std::vector<CellPos>& belts);

// The board once every step of a turn has landed: topIds cleared at once first, then the
// pieces and covers moved together and the carried covers' ids written.
void applyTurn(BoardGrid& board, const std::vector<Step>& steps);

} // namespace ConveyorRules
