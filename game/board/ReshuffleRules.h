#pragma once

#include "game/board/IBoardView.h"
#include "game/board/LevelTarget.h"

#include <optional>
#include <vector>

class BoardGrid;

// The board between moves: whether a move is left, the hint, the reshuffle of a board
// without moves, what the level's goals still want of the board, and the won board's
// bonus. Decisions over a board view; the sprite board plays them out on the clock.
namespace ReshuffleRules {

// How long a combination of specials holds reshuffles off (delayShuffle).
constexpr float kShuffleDelay = 5.0f;
// Each exchanged piece shrinks to 0, moves, and grows back to kShuffleScale.
constexpr float kShuffleShrinkTime = 0.3f;
constexpr float kShuffleGrowTime = 0.3f;
constexpr float kShuffleScale = 0.8f;
constexpr int kShuffleAnimationDepth = 3;
// The level controller gives up after this many reshuffles in a row.
constexpr int kMaxReshufflesInARow = 20;

constexpr const char* kHintSound = "sounds/battle_hint.mp3";
constexpr int kHintPulses = 5;
constexpr float kHintPulseScale = 0.15f; // added to the piece's current scale
constexpr float kHintPulseTime = 0.15f;  // each way

// The greatest state of any piece on the board (getBoardState); 0 when all are idle.
int getBoardState(const IBoardView& board);

// A swap that does something: the two cells (a where the finger starts) and the
// canSwapCandy result above 0.
struct Move {
    CellPos a;
    CellPos b;
    int result = 0;
    // For a line-making move: the piece that would form the line and its partners, at the
    // cells they stand on now.
    std::vector<CellPos> matchList;
};

// The first move in row-major order, each piece tried with the piece one row higher,
// one lower, one column higher, one lower. None on a board without moves.
std::optional<Move> findFirstMove(const IBoardView& board);

// True when the board is idle, the level is not over and no move is left.
bool isNoMatch(const IBoardView& board, bool levelOver);

// The hint: the move shown and the cells of the pieces that pulse. No hint while a
// tutorial step runs (teachIndex 0 or more) or without a move. For a combination of
// specials the match list says nothing; the two pieces of the pair pulse.
struct Hint {
    Move move;
    std::vector<CellPos> pulsing;
};
std::optional<Hint> showHint(const IBoardView& board, int teachIndex);

// The level controller's count of reshuffles in a row (noMatchCount). Each idle check
// of the board either reshuffles it (the count grows) or finds a move (the count goes
// back to 0); once kMaxReshufflesInARow reshuffles in a row have left the board without
// a move, the next check fails the level ("lose" after the reshuffles).
class ReshuffleCounter {
public:
    // Whether the board needs a reshuffle now: no shuffle delay running, the board idle
    // and isNoMatch.
    static bool needShuffle(bool shuffleDelay, const IBoardView& board, bool levelOver)
    {
        return !shuffleDelay && getBoardState(board) == 0 && isNoMatch(board, levelOver);
    }
    // The end-of-move decision, asked before this check's reshuffle.
    bool shouldFail() const { return _count > kMaxReshufflesInARow - 1; }
    // The idle check's outcome: a reshuffle was started, or the board had a move.
    void record(bool reshuffled) { _count = reshuffled ? _count + 1 : 0; }
    int count() const { return _count; }

private:
    int _count = 0;
};

// The reshuffle: pairs of cells whose pieces exchange, in the order they start.
struct Exchange {
    CellPos d; // second to last of the shuffled list
    CellPos e; // last
};
struct ReshufflePlan {
    bool ran = false; // false: the board was busy
    std::vector<CellPos> shuffled; // the coloured movable cells after the shuffle
    std::vector<Exchange> exchanges;
    std::optional<CellPos> leftInPlace; // with an odd count
};

// The coloured pieces on movable cells, in `elementOrder` (the board's element list;
// row-major when empty), shuffled uniformly with the process-wide generator, exchanged
// in pairs taken from the back. Nothing checks the result for moves or lines.
ReshufflePlan processNoMatch(const IBoardView& board, const std::vector<CellPos>& elementOrder = {});
// The board once every exchange has landed.
void applyReshuffle(BoardGrid& board, const ReshufflePlan& plan);

// Where the shuffle animation plays: half the design width, a quarter of its height.
struct Point {
    float x = 0;
    float y = 0;
};
constexpr Point shuffleAnimationPosition(float designWidth, float designHeight)
{
    return {designWidth / 2, designHeight / 4};
}

// True when nothing on this board is wanted by any goal of the level. A golden-floor
// goal wants every playable (non-hole) cell without golden floor.
bool isNoTarget(const IBoardView& board, const std::vector<LevelTarget>& targets);

// A removal through the board's one removal path (deleteBoxSprite) with the current
// piece score (-1) and the trigger: a special goes off.
struct PlannedRemoval {
    CellPos cell;
    CandyAndTargetID id = 0;
    int score = -1;
    bool trigger = true;
    bool showEffect = false; // its destroy effect (a bomb's shake and ripple)
};

// The leftover obstacle processNoTarget removes: the first cell in row-major order with
// a cover below 200 over it (a box cover 110-113 or the one-hit cover 120; the cover is
// destroyed), or else with a block 10-13 (removed with the trigger and the current piece
// score). Sticks and the charging cover stay.
struct LeftoverObstacle {
    CellPos cell;
    bool isCover = false; // false: the block, removed as `block`
    PlannedRemoval block;
};
std::optional<LeftoverObstacle> processNoTarget(const IBoardView& board);

// The bonus of a won board: every line, bomb and colour bomb in row-major order, all
// removed in one frame with the trigger, the current piece score and the destroy effect,
// so that each goes off (a colour bomb then clears a random normal colour) and sets off
// what it hits. Their blasts run side by side on the clock.
std::vector<PlannedRemoval> processAfterWin(const IBoardView& board);

} // namespace ReshuffleRules
