/*
 * Works out the obstacles' part of a turn end in two stages that share one TurnEndPlan. The first
 * stage changes the board at once for recolours, growths and new walkers, but only records the
 * walkers' moves. The second stage lands those moves and then lets the conveyors plan on the
 * result, so it must get the same plan, after the first. The charging-cover functions stand apart
 * from this: they read the board and keep their state in the caller's list.
 */
#include "game/board/TurnEndRules.h"

#include "game/board/BoardGrid.h"
#include "game/board/ILevelContext.h"
#include "game/board/SpreadRules.h"
#include "game/board/MatchRules.h"

#include "engine/platform/Random.h"

#include <algorithm>
#include <array>
#include <utility>

namespace TurnEndRules {

namespace {

// `size` must not be 0; makeNewRock tests for candidates before it calls this. Converting before
// taking the remainder keeps the result within 0 to size - 1.
std::size_t uniformIndex(std::size_t size)
{
    return static_cast<std::size_t>(engine::Random::next()) % size;
}

} // namespace

int recolourClipIndex(CandyAndTargetID ballId)
{
    // Indexed by ball id minus 190: id 192 gives index 2 and so clip 5. The ball test below keeps
    // other ids from reaching the table.
    static constexpr std::array<int, 6> kClips{4, 2, 5, 1, 0, 3};
    return CandyId::isColorChangeBall(ballId) ? kClips[static_cast<std::size_t>(ballId - 190)] : 0;
}

void disposeChangeColorBalls(BoardGrid& board, const ColorDraw& drawColor, TurnEndPlan& plan)
{
    // One animation per cell and turn end: the marks are cleared only when the clip ends.
    std::array<bool, BoardGrid::kCellCount> animating{};
    // The body runs before the line test, so balls change once even on a board without a line.
    // Without balls the loop counts one pass and leaves at the break, since another pass could
    // change nothing.
    do {
        bool anyBall = false;
        forEachCellRowMajor([&](CellPos p) {
            if (!CandyId::isColorChangeBall(board.pieceAt(p))) return false;
            anyBall = true;
            // A missing callback or a draw outside 1 to ColorCount falls back to colour 1, so an
            // invalid colour never becomes a ball id.
            int color = drawColor ? drawColor() : 1;
            if (color < 1 || color > CandyId::ColorCount) color = 1;
            Recolour r;
            r.cell = p;
            r.newId = CandyId::colorChangeBallOf(color);
            bool& mark = animating[static_cast<std::size_t>(p.row * 9 + p.col)];
            // The mark outlives a pass: a cell recoloured again in a later pass is still recorded,
            // but with playsAnimation false and clipIndex 0.
            if (board.cellAt(p)->isMovable() && !mark) {
                mark = true;
                r.playsAnimation = true;
                r.clipIndex = recolourClipIndex(r.newId);
            }
            board.setPiece(p.row, p.col, r.newId);
            plan.recolours.push_back(r);
            return false;
        });
        ++plan.recolourPasses;
        if (!anyBall) break;
    } while (MatchRules::hasMatch(board) && plan.recolourPasses < kMaxRecolourPasses);
}

void makeNewRock(BoardGrid& board, const std::vector<CellPos>& infectionSources, ILevelContext& level,
                 TurnEndPlan& plan)
{
    std::vector<CellPos> candidates;
    for (const CellPos& source : infectionSources) {
        // The list may name a cell whose source is gone by now, so the board decides.
        if (board.pieceAt(source) != CandyId::InfectionSource) continue;
        const std::vector<CellPos> near = SpreadRules::infectionCandidates(board, source);
        // Duplicates stay in the list. A cell returned for two sources is entered twice, so among
        // the entries A, A, B it is drawn two times in three.
        candidates.insert(candidates.end(), near.begin(), near.end());
    }
    if (!candidates.empty()) {
        const CellPos victim = candidates[uniformIndex(candidates.size())];
        board.setPiece(victim.row, victim.col, CandyId::Rock);
        plan.infected = victim;
        // An infection ends the step here, so it rules out growth and, unlike growth, neither
        // un-collects a goal nor adds a sound.
        return;
    }
    forEachCellRowMajor([&](CellPos p) {
        if (board.pieceAt(p) != CandyId::Rock) return false;
        const std::optional<CellPos> to = SpreadRules::rockSpreadCell(board, p);
        if (!to) return false;
        board.setPiece(to->row, to->col, CandyId::Rock);
        SpreadRules::uncollectSpreadGoal(level, CandyId::Rock);
        plan.rockGrowth = Growth{p, *to};
        plan.sounds.push_back(kRockGrowSound);
        // Returning true stops the scan. Going on would let further rocks grow in this turn end,
        // even the one just placed if it lies later in the order.
        return true;
    });
}

void makeIceNeighbour(BoardGrid& board, ILevelContext& level, TurnEndPlan& plan)
{
    forEachCellRowMajor([&](CellPos p) {
        if (board.floorAt(p.row, p.col) != CandyId::Ice) return false;
        // An ice floor with no cell to spread to is passed over and the scan goes on. If none can
        // spread, iceSpread stays empty and no sound is added.
        const std::optional<CellPos> to = SpreadRules::iceSpreadCell(board, p);
        if (!to) return false;
        board.setFloor(to->row, to->col, CandyId::Ice);
        SpreadRules::uncollectSpreadGoal(level, CandyId::Ice);
        plan.iceSpread = Growth{p, *to};
        plan.sounds.push_back(kIceGrowSound);
        return true;
    });
}

std::vector<CellPos> findElfs(const IBoardView& board)
{
    return findPieces(board, CandyId::isWalker);
}

CandyAndTargetID getDiffAroundTypeByPos(const IBoardView& board, int row, int col, int colourCount)
{
    const CellPos at{row, col};
    const CellInfo* cell = board.cellAt(at);
    // Starting with three copies of the cell itself means that, without a flow direction, only the
    // colour of the piece standing there is excluded.
    std::array<CellPos, 3> around{at, at, at};
    if (cell) {
        const int dir = cell->flowDirection;
        if (dir == FlowDirection::TowardsLowerColumn || dir == FlowDirection::TowardsHigherColumn)
            around = {stepAgainstFlow(at, dir), CellPos{row - 1, col}, CellPos{row + 1, col}};
        else if (dir == FlowDirection::TowardsHigherRow || dir == FlowDirection::TowardsLowerRow)
            around = {stepAgainstFlow(at, dir), CellPos{row, col - 1}, CellPos{row, col + 1}};
    }
    // Slot 0 is never read below, because the draws start at 1.
    std::array<bool, CandyId::ColorCount + 1> excluded{};
    for (const CellPos& p : around)
        if (isOnBoard(p)) excluded[static_cast<std::size_t>(CandyId::colorOf(board.pieceAt(p)))] = true;

    // The lower bound also keeps the remainder below from dividing by 0.
    const int count = std::clamp(colourCount, 1, CandyId::ColorCount);
    bool allExcluded = true;
    // Guards the redraw loop: with two colours and both of them around the cell, it would
    // otherwise never end.
    for (int c = 1; c <= count; ++c) allExcluded = allExcluded && excluded[static_cast<std::size_t>(c)];
    int color = 1 + static_cast<int>(engine::Random::next() % count);
    while (!allExcluded && excluded[static_cast<std::size_t>(color)])
        color = 1 + static_cast<int>(engine::Random::next() % count);
    // Colour 1 gives id 300 and colour 6 gives 305.
    return 299 + color;
}

std::vector<WalkerCreation> planWalkerCreations(BoardGrid& board, const std::vector<WalkerRules::Decision>& walkerMoves,
                                                std::vector<CellPos>& createCells, int colourCount)
{
    // A cell a walker leaves or enters this turn, or where a pushed piece lands, is busy
    // until the moves land: a walker made there now would stand on one cell with another
    // piece. Such a creation waits for the next turn end.
    const auto busy = [&walkerMoves](CellPos cell) {
        // Walkers that wait or fail make no cell busy, as applyTurn moves nothing for them.
        return std::any_of(walkerMoves.begin(), walkerMoves.end(), [cell](const WalkerRules::Decision& d) {
            return d.move == WalkerRules::Move::Walk
                   && (d.from == cell || d.to == cell || (d.pushesPiece && d.pushTo == cell));
        });
    };
    std::vector<WalkerCreation> made;
    std::vector<CellPos> waiting;
    for (const CellPos& cell : createCells) {
        const CandyAndTargetID there = board.pieceAt(cell);
        // An empty cell is dropped, not kept waiting, so its creation does not come back at the
        // next turn end.
        if (!there) continue;
        if (busy(cell)) {
            waiting.push_back(cell);
            continue;
        }
        const CandyAndTargetID walker = getDiffAroundTypeByPos(board, cell.row, cell.col, colourCount);
        board.setPiece(cell.row, cell.col, walker);
        made.push_back(WalkerCreation{cell, there, walker});
    }
    // Assigned only after the loop, which is still reading the old list until then.
    createCells = std::move(waiting);
    return made;
}

TurnEndPlan doSpecilBoxSpriteLogic(BoardGrid& board, TurnEndFlags& flags, TurnEndLists& lists,
                                   const ColorDraw& drawColor, int colourCount, ILevelContext& level)
{
    TurnEndPlan plan;
    // Returns before any flag or list is touched, so a call without a pending turn end leaves
    // everything as it was.
    if (!flags.turnEndPending) return plan;
    plan.ran = true;

    if (flags.colorBallsPresent) disposeChangeColorBalls(board, drawColor, plan);
    if (!flags.rockDestroyedThisTurn) makeNewRock(board, lists.infectionSources, level, plan);
    if (!flags.iceDestroyedThisTurn) makeIceNeighbour(board, level, plan);
    // Asked before the walkers land, so a level lost by a failing walker in landTurnEnd does not
    // stop this turn's conveyors.
    plan.conveyorsRun = !level.isLevelOver();

    // Walkers: every walker decides on the board as it stands; their moves land later.
    plan.walkers = findElfs(board);
    // Planned after the growths, which may have put a rock in a walker's way, and before the
    // creations, so a walker made this turn takes no step until the next one.
    plan.walkerMoves = WalkerRules::planTurn(board);
    plan.createdWalkers = planWalkerCreations(board, plan.walkerMoves, lists.walkerCreateCells, colourCount);

    flags.iceDestroyedThisTurn = false;
    flags.rockDestroyedThisTurn = false;
    // Set without looking at the board, so the next turn end scans for balls even if none are
    // left; disposeChangeColorBalls then stops after one pass.
    flags.colorBallsPresent = true;
    flags.turnEndPending = false;
    return plan;
}

void landTurnEnd(BoardGrid& board, const TurnEndLists& lists, TurnEndPlan& plan, ILevelContext& level)
{
    // The walkers must land first: their decisions hold cell positions, which would no longer fit
    // the pieces once conveyors had moved them. A plan that did not run has no moves and
    // conveyorsRun false, so nothing happens.
    WalkerRules::applyTurn(board, plan.walkerMoves, level);
    if (!plan.conveyorsRun) return;
    plan.conveyorSteps = ConveyorRules::planTurn(board, lists.conveyors);
    ConveyorRules::applyTurn(board, plan.conveyorSteps);
}

std::vector<ChargeCover> initAllChargeWithCreateData(const IBoardView& board, int releaseCount)
{
    std::vector<ChargeCover> covers;
    forEachCellRowMajor([&](CellPos p) {
        const CellInfo* cell = board.cellAt(p);
        const CandyAndTargetID piece = board.pieceAt(p);
        // Both the cell's top id and the cover layer must name the cover. A cover over an empty
        // cell is left out, as there is no piece kind to copy.
        if (cell->isHole || cell->topId != CandyId::ChargeCover || board.coverAt(p.row, p.col) != CandyId::ChargeCover
            || !piece)
            return false;
        ChargeCover cover{p, {}};
        cover.state.initWithCopyType(piece, releaseCount);
        covers.push_back(cover);
        return false;
    });
    return covers;
}

std::vector<ChargeCoverState::Release> chargerBoxsRun(const IBoardView& board, std::vector<ChargeCover>& covers)
{
    std::vector<ChargeCoverState::Release> out;
    out.reserve(covers.size());
    // Each cover gets the piece standing under it now, which need not be the one copied at set-up.
    // Result i belongs to covers[i].
    for (ChargeCover& c : covers) out.push_back(c.state.energesis(board, board.pieceAt(c.cell)));
    return out;
}

bool hasChargerBoxsRun(const IBoardView& board, const std::vector<ChargeCover>& covers)
{
    return std::any_of(covers.begin(), covers.end(),
                       [&board](const ChargeCover& c) { return c.state.hasEnergesis(board.pieceAt(c.cell)); });
}

} // namespace TurnEndRules
