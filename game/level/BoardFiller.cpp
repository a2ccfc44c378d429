/*
 * Plans how pieces refill empty cells, one cell per piece and frame, on a private copy of the
 * pieces, so the real boards stay unchanged while it decides. fillBoard scans in passes,
 * getCanFillCandy picks a source for each empty cell, and start books the move on the copy so that
 * later cells see it. finishPathRuns must run before the next fillBoard, because a piece in the
 * moving state is not moved again. The free functions at the end repeat the same changes on
 * BoardGrid objects, which keeps grids and copy in step when both are driven in the same order.
 */
#include "game/level/BoardFiller.h"

#include "game/board/BoardGrid.h"
#include "game/board/Level.h"
#include "game/board/PieceKindRules.h"
#include "game/board/PieceState.h"
#include "game/board/RandomObject.h"

#include "engine/platform/Random.h"

#include <algorithm>
#include <cstddef>

namespace {

// The header declares each board's piece array with 81 entries, so kRows * kCols has to stay equal
// to that.
constexpr int kRows = 9;
constexpr int kCols = 9;

// Id 0 marks an empty cell and is ruled out before the kind rules are asked.
bool isMovablePiece(CandyAndTargetID id) { return id != 0 && PieceKindRules::answersOf(id).movable; }

bool isTreasure(CandyAndTargetID id) { return id == CandyId::Treasure; }
bool isButterfly(CandyAndTargetID id) { return CandyId::isButterfly(id); }

bool hasFlow(int flowDirection)
{
    // The range test relies on the four directions being consecutive values, 201 to 204.
    return flowDirection >= FlowDirection::TowardsLowerColumn && flowDirection <= FlowDirection::TowardsLowerRow;
}

FillCell cellOf(const CellInfo& cell) { return {cell.boardIndex, cell.row, cell.col}; }

FillCell onBoard(int board, CellPos p) { return {board, p.row, p.col}; }

CellPos posOf(const CellInfo& cell) { return {cell.row, cell.col}; }

// One draw from the controller's generator, or from lrand48 while it has none.
unsigned drawFrom(RandomObject* random)
{
    // The cast to unsigned keeps the remainders taken by the callers from being negative.
    return random ? static_cast<unsigned>(random->rand()) : static_cast<unsigned>(engine::Random::next());
}

} // namespace

// Pieces are copied here once, but cell data is still read through the views later, so the views
// must outlive the filler. Slots without a view keep default pieces with id 0.
BoardFiller::BoardFiller(const FillBoards& boards)
    : _boards(boards)
{
    for (int slot = 0; slot < FillBoards::kSlots; ++slot) {
        const IBoardView* view = _boards.boards[static_cast<std::size_t>(slot)];
        if (!view) continue;
        auto& pieces = _pieces[static_cast<std::size_t>(slot)];
        for (int i = 0; i < kRows * kCols; ++i) {
            Piece& p = pieces[static_cast<std::size_t>(i)];
            // The index is row-major: i = 31 is row 3, column 4, because 31 = 3 * 9 + 4. slotAt
            // uses the same formula and must change together with it.
            p.id = view->pieceAt(i / kCols, i % kCols);
            p.state = p.id == 0 ? 0 : view->pieceStateAt(i / kCols, i % kCols);
            p.pathCount = p.id == 0 ? 0 : view->piecePathCountAt(i / kCols, i % kCols);
        }
    }
}

const CellInfo* BoardFiller::cellAt(int board, int row, int col) const
{
    if (board < 0 || board >= FillBoards::kSlots) return nullptr;
    const IBoardView* view = _boards.boards[static_cast<std::size_t>(board)];
    return view ? view->cellAt(row, col) : nullptr;
}

BoardFiller::Piece* BoardFiller::slotAt(const FillCell& cell)
{
    // The cell check comes before the indexing, so a position one step off the board, as fill
    // steps may carry, gives null and not a neighbouring row's entry.
    if (!cellAt(cell.board, cell.row, cell.col)) return nullptr;
    return &_pieces[static_cast<std::size_t>(cell.board)][static_cast<std::size_t>(cell.row * kCols + cell.col)];
}

const BoardFiller::Piece* BoardFiller::slotAt(const FillCell& cell) const
{
    if (!cellAt(cell.board, cell.row, cell.col)) return nullptr;
    return &_pieces[static_cast<std::size_t>(cell.board)][static_cast<std::size_t>(cell.row * kCols + cell.col)];
}

const BoardFiller::Piece* BoardFiller::pieceOn(int board, int row, int col) const
{
    const Piece* p = slotAt({board, row, col});
    // A missing cell and an empty one both give null here; callers that must tell them apart check
    // the cell itself.
    return p && p->id != 0 ? p : nullptr;
}

const BoardFiller::Piece* BoardFiller::pieceOn(const CellInfo* cell) const
{
    return cell ? pieceOn(cell->boardIndex, cell->row, cell->col) : nullptr;
}

CandyAndTargetID BoardFiller::pieceAt(const FillCell& cell) const
{
    const Piece* p = slotAt(cell);
    return p ? p->id : 0;
}

int BoardFiller::pieceStateAt(const FillCell& cell) const
{
    const Piece* p = slotAt(cell);
    return p ? p->state : 0;
}

int BoardFiller::piecePathCountAt(const FillCell& cell) const
{
    const Piece* p = slotAt(cell);
    return p ? p->pathCount : 0;
}

bool BoardFiller::pieceCanMove(const CellInfo* cell) const
{
    const Piece* p = pieceOn(cell);
    // An empty cell counts as able to move, since nothing on it stands in the way. That lets
    // isNormalHole accept an exit or entrance that has no piece yet.
    return !p || isMovablePiece(p->id);
}

bool BoardFiller::isNormalHole(const CellInfo* cell) const
{
    if (!cell || !cell->portalFrom) return false;
    const CellInfo* entrance = cell->portalFrom;
    return cell->isMovable() && entrance->isMovable() && pieceCanMove(cell) && pieceCanMove(entrance);
}

bool BoardFiller::isBlockHole(const CellInfo* cell) const
{
    // A cell without an entrance is neither a normal nor a blocked hole, so this is not simply the
    // negation of isNormalHole.
    return cell && cell->portalFrom && !isNormalHole(cell);
}

int BoardFiller::countOnCurrentBoard(bool (*test)(CandyAndTargetID)) const
{
    const int slot = _boards.currentBoard;
    if (slot < 0 || slot >= FillBoards::kSlots || !_boards.boards[static_cast<std::size_t>(slot)]) return 0;
    const auto& pieces = _pieces[static_cast<std::size_t>(slot)];
    // The count runs over the copy, so pieces made earlier in the same frame are included and the
    // drop limits hold within one fillBoard call.
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [test](const Piece& p) { return test(p.id); }));
}

bool BoardFiller::checkDropTreasure(const FillControls& controls) const
{
    if (!controls.level || !controls.level->hasTreasure) return false;
    const int onBoard = countOnCurrentBoard(isTreasure);
    const int stillToCollect = controls.treasureTargetCount;
    // With none on the board the swap count does not matter. Otherwise, with 1 on the board and 3
    // to collect, the fifth swap allows a drop and the fourth does not.
    if (onBoard == 0) return stillToCollect > 0;
    return onBoard <= 2 && onBoard < stillToCollect && controls.counters.swapCount > 4;
}

bool BoardFiller::checkDropButterfly(FillControls& controls) const
{
    if (!controls.level || !controls.isDesignButterflyLevel) return false;
    // The limit is tested before the permission, so a board that is already full does not use the
    // permission up.
    if (countOnCurrentBoard(isButterfly) >= controls.level->maxButterflies) return false;
    if (!controls.counters.enableCreateButterflyByRound) return false;
    controls.counters.enableCreateButterflyByRound = false;
    return true;
}

CandyAndTargetID BoardFiller::chooseSpawnId(FillControls& controls) const
{
    // Settlement draws a colour from 1 to ColorCount and returns before the drop checks, so it
    // leaves the counters untouched.
    if (controls.isSettling)
        return static_cast<CandyAndTargetID>(drawFrom(controls.random) % CandyId::ColorCount + 1);
    // Once the flag is set no further treasure is chosen, and nothing in this class clears it.
    // Resetting swapCount makes the wait in checkDropTreasure count from this drop.
    if (!controls.counters.isTreasureDropped && checkDropTreasure(controls)) {
        controls.counters.swapCount = 0;
        controls.counters.isTreasureDropped = true;
        return CandyId::Treasure;
    }
    if (checkDropButterfly(controls)) {
        // A damaged colour count is held to the six colours, so the id is a butterfly.
        const int colours = std::clamp(controls.level->colourCount, 1, CandyId::ColorCount);
        // The lower clamp of 1 prevents a remainder by zero. With 4 colours the result is 420 to
        // 423. The level is known to exist, as checkDropButterfly returns false without one.
        return static_cast<CandyAndTargetID>(420 + static_cast<int>(drawFrom(controls.random) % colours));
    }
    return controls.level ? controls.level->getDropBoxSpriteId() : -1;
}

std::optional<FillStep> BoardFiller::spawnStep(const CellInfo& target, FillControls& controls)
{
    // Choosing an id draws random numbers and may change the counters, so this must run only for a
    // cell that is really to be filled. A cell refused below is asked again in the next pass with
    // a new choice.
    CandyAndTargetID id = chooseSpawnId(controls);
    // The board makes element pieces only; any other id makes nothing.
    if (CandyId::layerOf(id) != CandyLayer::Element) return std::nullopt;
    // The random-colour id is a placeholder that has to become a real colour before the step is
    // stored.
    if (id == CandyId::RandomColor) {
        if (!controls.level) return std::nullopt;
        id = controls.level->getRandNormalColorId();
    }
    FillStep step;
    step.kind = FillStep::Kind::Spawn;
    step.id = id;
    step.to = cellOf(target);
    step.placed = hasFlow(target.flowDirection);
    step.from = step.placed ? onBoard(target.boardIndex, stepAgainstFlow(posOf(target), target.flowDirection))
                            : step.to;
    return step;
}

std::optional<FillStep> BoardFiller::portalStep(const CellInfo& target) const
{
    const CellInfo* entrance = target.portalFrom;
    const Piece* p = pieceOn(entrance);
    // Unlike the straight and diagonal steps, the idle state is tested here already. pieceOn gives
    // null for a null entrance, so the entrance is read only when it exists.
    if (!p || p->state != PieceState::Idle || !isMovablePiece(p->id) || !entrance->isMovable()) return std::nullopt;
    FillStep step;
    step.kind = FillStep::Kind::Portal;
    step.id = p->id;
    // The entrance may be on another board, so each end of the step carries its own board index.
    step.from = cellOf(*entrance);
    step.to = cellOf(target);
    step.portalBeyond = onBoard(entrance->boardIndex, stepInFlow(posOf(*entrance), entrance->flowDirection));
    step.reappear = onBoard(target.boardIndex, stepAgainstFlow(posOf(target), target.flowDirection));
    return step;
}

std::optional<FillStep> BoardFiller::diagonalStep(const CellInfo& target, const CellInfo& n) const
{
    const IBoardView& view = *_boards.boards[static_cast<std::size_t>(target.boardIndex)];
    const bool vertical = n.col == target.col;
    // The candidates lie beside n, across the line. For target (3,4) and n (4,4) they are (4,3),
    // then (4,5), and the lower index wins when both could slide.
    for (const int side : {-1, 1}) {
        const int dr = vertical ? 0 : side;
        const int dc = vertical ? side : 0;
        const CellInfo* d = view.cellAt(n.row + dr, n.col + dc);
        const Piece* p = pieceOn(d);
        if (!p || !isMovablePiece(p->id) || !FillRules::c1CanToC2(view, d, &target)) continue;
        // A cell beside the target that is still open to a straight fall keeps the slide
        // out: its own line fills it first.
        const CellInfo* beside = view.cellAt(target.row + dr, target.col + dc);
        if (beside && !pieceOn(beside) && !beside->isHole) continue;
        FillStep step;
        step.kind = FillStep::Kind::Diagonal;
        step.id = p->id;
        step.from = cellOf(*d);
        step.to = cellOf(target);
        return step;
    }
    return std::nullopt;
}

std::optional<FillStep> BoardFiller::straightStep(const CellInfo& target, const CellInfo& n, bool& decided) const
{
    const IBoardView& view = *_boards.boards[static_cast<std::size_t>(target.boardIndex)];
    decided = false;
    const Piece* np = pieceOn(&n);
    // The piece's state is not looked at here. A piece already moving still decides the cell,
    // fillBoard then drops the step, and the cell waits for it rather than taking a diagonal
    // slide.
    if (np && isMovablePiece(np->id) && FillRules::c1CanToC2(view, &n, &target)) {
        decided = true;
        FillStep step;
        step.id = np->id;
        step.from = cellOf(n);
        step.to = cellOf(target);
        return step;
    }
    // Look further along the line for something that still comes this way.
    const int dr = n.row - target.row;
    // This offset repeats along the line: target (2,4) and n (3,4) give (1,0), so the walk visits
    // (3,4), (4,4), (5,4) and ends when cellAt returns null.
    const int dc = n.col - target.col;
    const CellInfo* y = &target;
    for (const CellInfo* x = &n; x; y = x, x = view.cellAt(x->row + dr, x->col + dc)) {
        const Piece* xp = pieceOn(x);
        const bool xMovable = xp && isMovablePiece(xp->id);
        // Passage is tested between neighbours x and y, not from x to the target, because
        // c1CanToC2 knows nothing of cells in between on a straight line.
        const bool passes = FillRules::c1CanToC2(view, x, y);
        if (x->isSpawn && xMovable && passes) return std::nullopt;
        // A piece further up will arrive in later frames, so no slide is made; undecided lets the
        // other neighbours be asked.
        if (xMovable && (isNormalHole(x) || passes)) return std::nullopt;
        if (!xp && isNormalHole(x)) return std::nullopt;
        // Nothing can come past x: a closed side, an unfed portal exit or a fixed piece. The slide
        // still starts beside n, however far away the block is.
        if (!passes || isBlockHole(x) || (xp && !xMovable)) {
            decided = true;
            return diagonalStep(target, n);
        }
        // This comes after the block test, so an empty spawn cell counts as a coming supply only
        // if its pieces can pass down the line.
        if (x->isSpawn) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<FillStep> BoardFiller::getCanFillCandy(int board, int row, int col, FillControls& controls)
{
    const CellInfo* target = cellAt(board, row, col);
    if (!target || target->isHole || pieceOn(target)) return std::nullopt;
    // Spawn cells and working portal exits never ask their neighbours, even when they yield no
    // step. A blocked portal exit goes on to the feeds below.
    if (target->isSpawn) return spawnStep(*target, controls);
    if (isNormalHole(target)) return portalStep(*target);

    // The neighbours whose flow points into the target, in the order they are asked.
    struct Feed {
        int dr;
        int dc;
        int flow;
    };
    static constexpr Feed kFeeds[] = {
        {1, 0, FlowDirection::TowardsLowerRow},
        {-1, 0, FlowDirection::TowardsHigherRow},
        {0, -1, FlowDirection::TowardsHigherColumn},
        {0, 1, FlowDirection::TowardsLowerColumn},
    };
    for (const Feed& feed : kFeeds) {
        const CellInfo* n = cellAt(board, row + feed.dr, col + feed.dc);
        // The neighbour's own flow decides whether it feeds the target; the target's flow plays no
        // part.
        if (!n || n->flowDirection != feed.flow) continue;
        bool decided = false;
        std::optional<FillStep> step = straightStep(*target, *n, decided);
        // A decided answer may be empty, which means the line is blocked and no slide was found.
        // The remaining neighbours are then not asked.
        if (decided) return step;
    }
    return std::nullopt;
}

void BoardFiller::start(FillStep& step)
{
    Piece moving;
    // A new piece has no source slot to clear, and its from cell can lie outside the board.
    if (step.kind == FillStep::Kind::Spawn) {
        moving.id = step.id;
    } else if (Piece* source = slotAt(step.from)) {
        moving = *source;
        *source = Piece{};
    }
    // This must be read before the count goes up below. A first straight run lasts 0.05 + 0.08 =
    // 0.13 s, and each later cell of the same fall 0.08 s.
    step.firstRun = moving.pathCount == 0;
    step.startDelay = step.firstRun && step.kind != FillStep::Kind::Portal ? FillRules::kFirstRunDelay : 0.0f;
    step.moveTime = FillRules::kCellMoveTime;
    moving.state = PieceState::Moving;
    moving.pathCount += 1;
    if (Piece* dest = slotAt(step.to)) *dest = moving;
}

FillPlan BoardFiller::fillBoard(FillControls& controls)
{
    std::vector<int> order;
    order.push_back(_boards.currentBoard);
    for (const int slot : _boards.boardOrder)
        if (slot != -1 && slot != _boards.currentBoard) order.push_back(slot);

    FillPlan plan;
    // Row-major order lets a column shift in one pass: with flow towards lower rows and a gap at
    // row 3, row 4 moves to 3, then row 5 to 4, and so on. The loop ends because each step fills
    // an empty cell with a piece that can't leave again this frame.
    for (bool movedInPass = true; movedInPass;) {
        movedInPass = false;
        for (const int slot : order) {
            // Cell (0,0) stands for the whole board: null means an empty or out-of-range slot.
            if (!cellAt(slot, 0, 0)) continue;
            for (int i = 0; i < kRows * kCols; ++i) {
                std::optional<FillStep> step = getCanFillCandy(slot, i / kCols, i % kCols, controls);
                if (!step) continue;
                // This holds every piece to one cell per frame. Without it a piece could fall
                // several cells in one plan, with timing for just one.
                if (step->kind != FillStep::Kind::Spawn && pieceStateAt(step->from) != PieceState::Idle) continue;
                start(*step);
                plan.steps.push_back(*step);
                movedInPass = true;
            }
        }
        if (movedInPass) ++plan.passes;
    }
    // The counters in controls are already updated; the plan carries a copy of their final values.
    plan.counters = controls.counters;
    return plan;
}

// Call this after the frame's fillBoard. Pieces that fall on are then moving again and are
// skipped; called between finishPathRuns and fillBoard, it would report a landing after every cell
// of a fall.
std::vector<Landing> BoardFiller::fillReady()
{
    std::vector<Landing> landings;
    for (const int slot : _boards.boardOrder) {
        if (slot == -1 || !cellAt(slot, 0, 0)) continue;
        for (int i = 0; i < kRows * kCols; ++i) {
            const FillCell at{slot, i / kCols, i % kCols};
            Piece* p = slotAt(at);
            if (!p || p->id == 0 || p->state != PieceState::Idle || p->pathCount <= 0) continue;
            p->pathCount = 0;
            landings.push_back({at, p->id, FillRules::landingBounce(cellAt(slot, at.row, at.col)->flowDirection)});
        }
    }
    return landings;
}

// Path counts are kept, since fillReady needs them to tell a piece that fell from one that never
// moved.
void BoardFiller::finishPathRuns()
{
    for (auto& pieces : _pieces)
        for (Piece& p : pieces)
            if (p.id != 0 && p.state == PieceState::Moving) p.state = PieceState::Idle;
}

void applyFillPlan(const FillPlan& plan, const std::array<BoardGrid*, 6>& boards)
{
    auto grid = [&boards](int slot) -> BoardGrid* {
        return slot >= 0 && slot < static_cast<int>(boards.size()) ? boards[static_cast<std::size_t>(slot)] : nullptr;
    };
    // The order of steps matters: after 4 to 3 comes 5 to 4, and playing the second one first
    // would overwrite the piece on 4.
    for (const FillStep& step : plan.steps) {
        BoardGrid* dest = grid(step.to.board);
        if (!dest) continue;
        int pathCount = 0;
        if (step.kind != FillStep::Kind::Spawn) {
            BoardGrid* source = grid(step.from.board);
            // Without a source board the step is dropped whole, so no piece appears on the
            // destination.
            if (!source) continue;
            // The count is read before the source cell is emptied and travels with the piece, as
            // in start.
            pathCount = source->piecePathCountAt(step.from.row, step.from.col);
            source->setPiece(step.from.row, step.from.col, 0);
        }
        dest->setPiece(step.to.row, step.to.col, step.id, PieceState::Moving);
        dest->setPiecePathCount(step.to.row, step.to.col, pathCount + 1);
    }
}

// Matches the member function of the same name, so run both when a filler and its grids are to
// stay equal.
void finishPathRuns(const std::array<BoardGrid*, 6>& boards)
{
    for (BoardGrid* grid : boards) {
        if (!grid) continue;
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col)
                if (grid->hasPiece(row, col) && grid->pieceStateAt(row, col) == PieceState::Moving)
                    grid->setPieceState(row, col, PieceState::Idle);
    }
}

void applyLandings(const std::vector<Landing>& landings, const std::array<BoardGrid*, 6>& boards)
{
    // Landings are matched by cell alone, so play them before a later plan moves other pieces onto
    // those cells.
    for (const Landing& landing : landings) {
        const int slot = landing.cell.board;
        if (slot < 0 || slot >= static_cast<int>(boards.size()) || !boards[static_cast<std::size_t>(slot)]) continue;
        boards[static_cast<std::size_t>(slot)]->setPiecePathCount(landing.cell.row, landing.cell.col, 0);
    }
}
