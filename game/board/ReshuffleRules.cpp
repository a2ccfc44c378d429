/*
 * Decides whether a settled board still offers a move, and plans what follows when it does not or
 * when the level ends. The functions read the board through IBoardView and return plans;
 * applyReshuffle alone writes to the caller's grid. The hint and the no-move test share
 * findFirstMove, so they agree on what counts as a move. A reshuffle takes two steps:
 * processNoMatch draws the exchanges, then applyReshuffle carries them out.
 */
#include "game/board/ReshuffleRules.h"

#include "game/board/BoardGrid.h"
#include "game/board/ChargeCoverState.h"
#include "game/board/MatchRules.h"
#include "game/board/SwapRules.h"

#include <algorithm>
#include <utility>

namespace ReshuffleRules {

namespace {

// Id and state travel together; the first piece is saved because the first write overwrites it.
void exchangePieces(BoardGrid& board, CellPos a, CellPos b)
{
    const CandyAndTargetID id = board.pieceAt(a);
    const int state = board.pieceStateAt(a.row, a.col);
    board.setPiece(a.row, a.col, board.pieceAt(b), board.pieceStateAt(b.row, b.col));
    board.setPiece(b.row, b.col, id, state);
}

// The match list of a line-making move: the line through the moving piece on the board
// with the two exchanged, each piece named by the cell it stands on now.
std::vector<CellPos> lineOfMove(const IBoardView& board, const Move& move)
{
    // The exchange is tried on a copy, so the caller's board is unchanged.
    BoardGrid exchanged = BoardGrid::copyOf(board);
    exchangePieces(exchanged, move.a, move.b);
    // The piece that makes the line lands on the other piece's cell: the first one on b, the
    // second one on a.
    const CellPos landing = move.result == SwapRules::SwapResult::FirstMakesLine ? move.b : move.a;
    std::vector<CellPos> list = MatchRules::matchAt(exchanged, landing).members;
    // Undoes the exchange in the list: for a = (4,3), b = (4,4) and a line (4,4), (4,5), (4,6),
    // the result is (4,3), (4,5), (4,6).
    for (CellPos& c : list) c = c == move.a ? move.b : (c == move.b ? move.a : c);
    return list;
}

} // namespace

// Cells without a piece are ignored, so an empty board counts as idle (0).
int getBoardState(const IBoardView& board)
{
    int state = 0;
    forEachCellRowMajor([&](CellPos p) {
        if (board.hasPiece(p.row, p.col)) state = std::max(state, board.pieceStateAt(p.row, p.col));
        return false;
    });
    return state;
}

std::optional<Move> findFirstMove(const IBoardView& board)
{
    std::optional<Move> found;
    forEachCellRowMajor([&](CellPos p) {
        if (!board.hasPiece(p.row, p.col)) return false;
        // The scan and this neighbour order are fixed, so the same board gives the same move each
        // time.
        const CellPos neighbours[] = {{p.row + 1, p.col}, {p.row - 1, p.col}, {p.row, p.col + 1}, {p.row, p.col - 1}};
        for (const CellPos& q : neighbours) {
            Move m{p, q, SwapRules::canSwapCandy(board, p, q), {}};
            if (SwapRules::SwapResult::isMove(m.result)) {
                // A combination needs no line, so its match list stays empty.
                if (!SwapRules::SwapResult::isCombination(m.result)) m.matchList = lineOfMove(board, m);
                found = std::move(m);
                return true;
            }
        }
        return false;
    });
    return found;
}

bool isNoMatch(const IBoardView& board, bool levelOver)
{
    // False also means the question cannot be judged yet: pieces are still busy or the level is
    // over.
    if (getBoardState(board) != 0 || levelOver) return false;
    return !findFirstMove(board).has_value();
}

std::optional<Hint> showHint(const IBoardView& board, int teachIndex)
{
    if (teachIndex >= 0) return std::nullopt;
    std::optional<Move> move = findFirstMove(board);
    if (!move) return std::nullopt;
    Hint hint;
    // Must be filled before the move is moved from on the next line.
    hint.pulsing = !SwapRules::SwapResult::isCombination(move->result) ? move->matchList : std::vector<CellPos>{move->a, move->b};
    hint.move = std::move(*move);
    return hint;
}

ReshufflePlan processNoMatch(const IBoardView& board, const std::vector<CellPos>& elementOrder)
{
    ReshufflePlan plan;
    if (getBoardState(board) != 0) return plan;
    // Separates a plan that ran but found nothing to exchange from one refused because the board
    // was busy.
    plan.ran = true;

    std::vector<CellPos> order = elementOrder;
    if (order.empty())
        forEachCellRowMajor([&](CellPos p) {
            order.push_back(p);
            return false;
        });
    for (const CellPos& p : order) {
        const CellInfo* cell = board.cellAt(p);
        // Missing cells, immovable cells and pieces without a colour stay out of the shuffle and
        // keep their places.
        if (cell && cell->isMovable() && CandyId::colorOf(board.pieceAt(p)) != 0) plan.shuffled.push_back(p);
    }
    shuffleWithProcessRandom(plan.shuffled);
    std::size_t left = plan.shuffled.size();
    // Pairs are taken from the end: five cells give (3,4) and (1,2) by index, and cell 0 stays
    // where it is.
    for (; left >= 2; left -= 2) plan.exchanges.push_back({plan.shuffled[left - 2], plan.shuffled[left - 1]});
    if (left == 1) plan.leftInPlace = plan.shuffled[0];
    return plan;
}

void applyReshuffle(BoardGrid& board, const ReshufflePlan& plan)
{
    for (const Exchange& x : plan.exchanges) exchangePieces(board, x.d, x.e);
}

// True when none of the targets has anything left on the board, which includes an empty target
// list; the first one still wanted ends the search.
bool isNoTarget(const IBoardView& board, const std::vector<LevelTarget>& targets)
{
    const auto anyCell = [&board](auto&& test) {
        bool found = false;
        forEachCellRowMajor([&](CellPos p) {
            const CellInfo* cell = board.cellAt(p);
            // Overwritten for each cell, so the scan has to stop at the first hit to keep the
            // result.
            found = cell && test(*cell, board.pieceAt(p));
            return found;
        });
        return found;
    };
    for (const LevelTarget& t : targets) {
        const CandyAndTargetID id = t.id;
        bool wanted = false;
        if (CandyId::colorOf(id) != 0) {
            wanted = anyCell([id](const CellInfo&, CandyAndTargetID piece) { return piece == id; });
        } else if (id == CandyId::GoldenFloor) {
            // Holes can never be covered: only playable cells count.
            wanted = anyCell([](const CellInfo& c, CandyAndTargetID) {
                return !c.isHole && c.bottomId != CandyId::GoldenFloor;
            });
        } else {
            wanted = anyCell([id](const CellInfo& c, CandyAndTargetID piece) {
                // Any floor board on the map satisfies any floor board target, whichever of those
                // ids either one has; ice and rock are looked up in their own layers.
                return (CandyId::isFloorBoard(c.bottomId) && CandyId::isFloorBoard(id))
                       || (c.bottomId == CandyId::Ice && id == CandyId::Ice)
                       || (id == CandyId::Rock && c.topId == CandyId::Rock) || piece == id;
            });
        }
        if (wanted) return false;
    }
    return true;
}

std::optional<LeftoverObstacle> processNoTarget(const IBoardView& board)
{
    std::optional<LeftoverObstacle> found;
    forEachCellRowMajor([&](CellPos p) {
        const CandyAndTargetID cover = board.coverAt(p.row, p.col);
        // A cover from 1 to 199 is reported ahead of a wooden block in the same cell. One obstacle
        // is returned per call.
        if (cover > 0 && cover < 200) found = LeftoverObstacle{p, true, {}};
        else if (CandyId::isWoodenBlock(board.pieceAt(p)))
            found = LeftoverObstacle{p, false, PlannedRemoval{p, board.pieceAt(p), -1, true, false}};
        return found.has_value();
    });
    return found;
}

std::vector<PlannedRemoval> processAfterWin(const IBoardView& board)
{
    std::vector<PlannedRemoval> out;
    for (const CellPos& p : findPieces(board, CandyId::isSpecial))
        out.push_back(PlannedRemoval{p, board.pieceAt(p), -1, true, true});
    return out;
}

} // namespace ReshuffleRules
