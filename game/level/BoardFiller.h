#pragma once

#include "game/board/IBoardView.h"
#include "game/level/FillPlan.h"

#include <array>
#include <optional>
#include <vector>

class Level;
class RandomObject;

// The level's boards as the refill sees them.
struct FillBoards {
    static constexpr int kSlots = 6;

    std::array<const IBoardView*, kSlots> boards{}; // by slot, null for an empty slot
    std::array<int, kSlots> boardOrder{{-1, -1, -1, -1, -1, -1}}; // play position -> slot
    int currentBoard = 0; // the slot being played
};

// What the refill takes from the level controller: the level with its drop pool, the
// controller's generator, and the flags that choose the id of a new piece.
struct FillControls {
    const Level* level = nullptr;
    // The controller's generator (bonus-time colours, butterfly colours); while null,
    // those draws come from lrand48. The level's own choices draw from the generator set
    // on the level (Level::setRandom).
    RandomObject* random = nullptr;
    bool isSettling = false;             // bonus settlement: new pieces are plain colours
    bool isDesignButterflyLevel = false; // the current board has had butterflies
    int treasureTargetCount = 0;         // treasures still to collect (getTreasureTargetCount)
    FillCounters counters;               // read and updated by each new piece
};

// The refill of the boards, as plain decisions: which piece moves into which empty cell,
// and which new pieces spawn cells make. It works on its own copy of the boards' pieces
// taken at construction, so several frames can be planned on one copy; the boards are
// changed only by whoever plays the plans.
class BoardFiller {
public:
    explicit BoardFiller(const FillBoards& boards);

    // One frame's filling: passes over the current board's 81 cells (row-major) and then
    // the other boards of the play order, repeated until a pass moves nothing. Each empty
    // cell that is not a hole asks getCanFillCandy; an idle piece found is set moving into
    // it (state 4 on this copy) and will not move again this frame.
    FillPlan fillBoard(FillControls& controls);

    // Landing detection over every board of the play order, row-major: pieces back in
    // state 0 with runs on their path count. Their path count goes back to 0 on this copy.
    std::vector<Landing> fillReady();

    // Ends every running path on this copy (state 4 back to 0), as the pieces' own path
    // runs do once their moves are over.
    void finishPathRuns();

    // A portal exit that can be fed: it has an entrance, both cells can hold moving pieces,
    // and the pieces on them (if any) can move.
    bool isNormalHole(const CellInfo* cell) const;
    // A portal exit that cannot be fed.
    bool isBlockHole(const CellInfo* cell) const;

    // Treasure drop (levels with a treasure goal): with none on the current board, when
    // treasures are still to collect; otherwise when at most two are on it, fewer than
    // are still to collect, and more than four swaps were made since the last drop.
    bool checkDropTreasure(const FillControls& controls) const;
    // Butterfly drop (boards that have had butterflies): fewer on the current board than
    // the level's most, and the board's permission for this move is still there. A drop
    // takes the permission.
    bool checkDropButterfly(FillControls& controls) const;

    // The copy as it stands: the piece on a cell (0 for none), its state and path count.
    CandyAndTargetID pieceAt(const FillCell& cell) const;
    int pieceStateAt(const FillCell& cell) const;
    int piecePathCountAt(const FillCell& cell) const;

private:
    struct Piece {
        CandyAndTargetID id = 0;
        int state = 0;
        int pathCount = 0;
    };

    const CellInfo* cellAt(int board, int row, int col) const;
    const Piece* pieceOn(int board, int row, int col) const;
    const Piece* pieceOn(const CellInfo* cell) const;
    Piece* slotAt(const FillCell& cell);
    const Piece* slotAt(const FillCell& cell) const;
    bool pieceCanMove(const CellInfo* cell) const;
    int countOnCurrentBoard(bool (*test)(CandyAndTargetID)) const;

    // The step that fills the empty cell, or none; may make a new piece on a spawn cell.
    std::optional<FillStep> getCanFillCandy(int board, int row, int col, FillControls& controls);
    std::optional<FillStep> spawnStep(const CellInfo& target, FillControls& controls);
    std::optional<FillStep> portalStep(const CellInfo& target) const;
    // The straight feed from neighbour `n`. `decided` is set when the search for the cell
    // ends here: the piece on `n` can come, or the line is blocked and the answer is its
    // diagonal slide (or nothing). Otherwise the next neighbour is asked.
    std::optional<FillStep> straightStep(const CellInfo& target, const CellInfo& n, bool& decided) const;
    std::optional<FillStep> diagonalStep(const CellInfo& target, const CellInfo& n) const;
    CandyAndTargetID chooseSpawnId(FillControls& controls) const;
    // Sets the step's piece moving on this copy and fills in its timing.
    void start(FillStep& step);

    FillBoards _boards;
    std::array<std::array<Piece, 81>, FillBoards::kSlots> _pieces{};
};
