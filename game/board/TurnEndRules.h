#pragma once

#include "game/board/ChargeCoverState.h"
#include "game/board/ConveyorRules.h"
#include "game/board/IBoardView.h"
#include "game/board/WalkerRules.h"

#include <functional>
#include <optional>
#include <vector>

class BoardGrid;
class ILevelContext;

// The obstacles' turn once a move has been fully resolved (doSpecilBoxSpriteLogic), as
// plain code over a BoardGrid. The turn end runs in this order:
//   1. colour balls recolour (while balls are present),
//   2. one infection, or else one rock growth (unless a rock was destroyed this move),
//   3. one ice spread (unless an ice floor was destroyed this move),
//   4. every conveyor runs, in list order,
//   5. the walkers walk and new walkers appear on the recorded creation cells,
//   6. the move's flags are reset.
// Steps 1-3 and the walker creations change the board in the frame the turn end starts;
// walkers land WalkerRules::kStepTime later and conveyors pick up what stands on their
// cells ConveyorRules::kStartDelay later and land ConveyorRules::kMoveTime after that.
// doSpecilBoxSpriteLogic plays the first frame, landTurnEnd the rest.
namespace TurnEndRules {

// How often the balls are recoloured in one turn end at most, for balls that cannot
// avoid a line whatever colours they take.
constexpr int kMaxRecolourPasses = 64;
// The recolour animation and the sounds of the turn end.
constexpr const char* kRecolourAnimation = "huanseqiu";
constexpr int kRecolourAnimationDepth = 10;
constexpr const char* kRockGrowSound = "sounds/battle_crzk_generate.mp3";
constexpr const char* kIceGrowSound = "sounds/battle_ice_generate.mp3";

// The board's flags of one move.
struct TurnEndFlags {
    bool turnEndPending = false;       // set by every successful swap
    bool colorBallsPresent = false;    // set when a ball is made and by every turn end
    bool rockDestroyedThisTurn = false;
    bool iceDestroyedThisTurn = false;
};

// The board's lists the turn end reads.
struct TurnEndLists {
    std::vector<CellPos> infectionSources; // in the board's list order
    std::vector<CellPos> conveyors;        // in the board's list order
    // Creation cells handed over by destroyed walkers since the last turn end
    // (addCreateElfCell); emptied by the turn end, but for cells the turn's walker moves
    // use, which wait for the next one.
    std::vector<CellPos> walkerCreateCells;
};

// A ball that takes a new colour: the old ball is replaced by `newId` on its cell.
struct Recolour {
    CellPos cell;
    CandyAndTargetID newId = 0;
    // The "huanseqiu" clip plays (once) only on a movable cell, and only for the first
    // recolour of that cell in this turn end.
    bool playsAnimation = false;
    int clipIndex = 0;
};

struct Growth {
    CellPos from;
    CellPos to;
};

// A walker made on a creation cell: the piece standing there is replaced.
struct WalkerCreation {
    CellPos cell;
    CandyAndTargetID replaced = 0;
    CandyAndTargetID walkerId = 0;
};

// What one turn end did and does, in the order it happens.
struct TurnEndPlan {
    bool ran = false; // false: no turn end was pending
    std::vector<Recolour> recolours; // every pass in order
    int recolourPasses = 0;
    std::optional<CellPos> infected; // the piece that became a rock (no growth then)
    std::optional<Growth> rockGrowth;
    std::optional<Growth> iceSpread;
    std::vector<const char*> sounds;
    // Conveyors run unless the level is already over when the turn end starts; their
    // steps are planned when they pick up, at ConveyorRules::kStartDelay.
    bool conveyorsRun = false;
    std::vector<ConveyorRules::Step> conveyorSteps; // filled by landTurnEnd
    std::vector<CellPos> walkers; // the walkers found (findElfs), row-major
    std::vector<WalkerRules::Decision> walkerMoves;
    std::vector<WalkerCreation> createdWalkers;
};

// Draws the colour 1-6 of a recoloured ball (the level's getRandNormalColorId).
using ColorDraw = std::function<int()>;

// The clip of the recolour animation for a ball id 190-195 (4, 2, 5, 1, 0, 3); 0 otherwise.
int recolourClipIndex(CandyAndTargetID ballId);

// Recolours every ball in row-major order until the board holds no line, at most
// kMaxRecolourPasses times; appends to the plan.
void disposeChangeColorBalls(BoardGrid& board, const ColorDraw& drawColor, TurnEndPlan& plan);

// One infection among every candidate of every source (uniform, from the process-wide
// generator): the piece becomes a rock. Without a candidate, the first rock in row-major
// order that can grow does, un-collecting one rock goal.
void makeNewRock(BoardGrid& board, const std::vector<CellPos>& infectionSources, ILevelContext& level,
                 TurnEndPlan& plan);

// The first ice floor in row-major order that can spread does, un-collecting one ice goal.
void makeIceNeighbour(BoardGrid& board, ILevelContext& level, TurnEndPlan& plan);

// The pieces 300-305 of the board in row-major order.
std::vector<CellPos> findElfs(const IBoardView& board);

// A walker id 300-305 for a new walker at (row, col) whose colour differs from the
// pieces behind it and beside it (against the cell's flow direction; the cell itself
// without one). Colours are drawn from 1 to `colourCount` (held to 1-6) with the
// process-wide generator; when every colour is excluded the first draw is taken.
CandyAndTargetID getDiffAroundTypeByPos(const IBoardView& board, int row, int col, int colourCount);

// The walkers made on the creation cells at a turn end, once the turn's walker decisions
// are known: for each cell of `createCells` in order that holds a piece, a walker whose
// colour differs from its neighbours (getDiffAroundTypeByPos, seeing the walkers made
// before it) replaces the piece on the board. A cell a walker move of the turn leaves,
// enters or pushes a piece into stays in `createCells` for the next turn end; every other
// cell leaves it.
std::vector<WalkerCreation> planWalkerCreations(BoardGrid& board, const std::vector<WalkerRules::Decision>& walkerMoves,
                                                std::vector<CellPos>& createCells, int colourCount);

// The whole first frame of a turn end when one is pending (otherwise nothing, and the
// plan says it did not run): steps 1-3, the walkers' decisions, the walker creations and
// the flag reset, with the board changed accordingly. `colourCount` is the level's.
TurnEndPlan doSpecilBoxSpriteLogic(BoardGrid& board, TurnEndFlags& flags, TurnEndLists& lists,
                                   const ColorDraw& drawColor, int colourCount, ILevelContext& level);

// The rest of the turn end on the board: the walkers' moves land (a failing walker loses
// the level), then the conveyors pick up and carry what stands on them.
void landTurnEnd(BoardGrid& board, const TurnEndLists& lists, TurnEndPlan& plan, ILevelContext& level);

// A charging cover of the board's list with its state machine.
struct ChargeCover {
    CellPos cell;
    ChargeCoverState state;
};

// The board's charging covers at set-up (initAllChargeWithCreateData): every non-hole
// cell, row-major, with a charging cover (top 430) over a piece; each cover copies that
// piece's kind and takes the level's release count. The piece is shown at kChargedPieceScale.
constexpr float kChargedPieceScale = 0.6f;
std::vector<ChargeCover> initAllChargeWithCreateData(const IBoardView& board, int releaseCount);

// Every charging cover charges, in list order (chargerBoxsRun); the level controller calls
// it while the board is idle and not locked. One result per cover.
std::vector<ChargeCoverState::Release> chargerBoxsRun(const IBoardView& board, std::vector<ChargeCover>& covers);
// Whether any cover is still charged (hasChargerBoxsRun): the moves are not declared
// used up while it is true.
bool hasChargerBoxsRun(const IBoardView& board, const std::vector<ChargeCover>& covers);

} // namespace TurnEndRules
