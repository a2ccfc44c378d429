/*
 * Classifies a proposed swap and finds lines by reading a board view, without changing the board.
 * canSwapCandy rules out immovable pieces and sticks, then looks for a combination of specials,
 * and last tests for lines through an ExchangedView that shows the two pieces in each other's
 * cells. The line tests all rest on runLength, which walks outward from a piece for as long as
 * canMatching agrees. Matched cells found in the exchanged view are translated back to where the
 * pieces really stand.
 */
#include "game/board/SwapCheck.h"

#include "game/board/PieceKindRules.h"

namespace {

// The view with the pieces (and states) of two cells exchanged, as the tentative swap
// rewrites only the two pieces' rows and columns; cells stay where they are.
class ExchangedView : public IBoardView {
public:
    // The base view is held by reference, so it must outlive this object.
    ExchangedView(const IBoardView& base, CellPos a, CellPos b) : _base(base), _a(a), _b(b) {}

    const CellInfo* cellAt(int row, int col) const override { return _base.cellAt(row, col); }
    CandyAndTargetID pieceAt(int row, int col) const override
    {
        // The same mapping serves both directions: looking at a yields b's piece, looking at b
        // yields a's, and any other cell yields its own.
        const CellPos p = source({row, col});
        return _base.pieceAt(p.row, p.col);
    }
    int pieceStateAt(int row, int col) const override
    {
        const CellPos p = source({row, col});
        return _base.pieceStateAt(p.row, p.col);
    }
    CandyAndTargetID floorAt(int row, int col) const override { return _base.floorAt(row, col); }
    CandyAndTargetID coverAt(int row, int col) const override { return _base.coverAt(row, col); }

    // The cell the piece seen at `p` really stands on.
    CellPos source(CellPos p) const { return p == _a ? _b : (p == _b ? _a : p); }

private:
    const IBoardView& _base;
    CellPos _a;
    CellPos _b;
};

// Both the piece's kind and its cell must allow the move. The id is tested against 0 before the
// kind is looked up.
bool pieceCanMove(const IBoardView& board, CellPos p)
{
    const CellInfo* cell = board.cellAt(p);
    const CandyAndTargetID id = board.pieceAt(p);
    return cell && id != 0 && PieceKindRules::answersOf(id).movable && cell->isMovable();
}

// The matching pieces continuing p's line one way, step (dr, dc).
int runLength(const IBoardView& board, CellPos p, int dr, int dc, std::vector<CellPos>* out)
{
    int n = 0;
    // Each cell is compared with p itself, not with the one before it. The loop has no bounds test
    // of its own: it ends at the edge because canMatching refuses a position without a cell.
    for (CellPos q{p.row + dr, p.col + dc}; SwapCheck::canMatching(board, p, q); q = {q.row + dr, q.col + dc}) {
        ++n;
        if (out) out->push_back(q);
    }
    return n;
}

// -1 when the two are not orthogonal neighbours, else the side of a facing b.
int slideDirection(CellPos a, CellPos b)
{
    if (a.row == b.row && (a.col - b.col == 1 || b.col - a.col == 1)) return a.col < b.col ? 3 : 2;
    if (a.col == b.col && (a.row - b.row == 1 || b.row - a.row == 1)) return a.row >= b.row ? 1 : 0;
    return -1;
}

// The first fitting test decides. Codes 3 and 4 tell which of the two cells holds the colour bomb;
// the other pairs give the same code in either order.
int combinationCode(CandyAndTargetID a, CandyAndTargetID b)
{
    using C = CandyId;
    const auto coloured = [](CandyAndTargetID id) { return C::colorOf(id) != 0; };
    if (C::isColorBomb(a) && coloured(b)) return 3;
    if (C::isColorBomb(b) && coloured(a)) return 4;
    if (C::isLine(a) && C::isLine(b)) return 5;
    if ((C::isLine(a) && C::isBomb(b)) || (C::isBomb(a) && C::isLine(b))) return 6;
    if (C::isBomb(a) && C::isBomb(b)) return 7;
    if (C::isColorBomb(a) && C::isColorBomb(b)) return 8;
    if (C::isButterfly(a) && C::isButterfly(b)) return 9;
    const auto either = [&](bool (*first)(CandyAndTargetID)) {
        return (first(a) && C::isButterfly(b)) || (C::isButterfly(a) && first(b));
    };
    if (either(&C::isVerticalLine)) return 10;
    if (either(&C::isHorizontalLine)) return 11;
    if (either(&C::isBomb)) return 12;
    return 0;
}

} // namespace

namespace SwapCheck {

bool canMatching(const IBoardView& board, CellPos a, CellPos b)
{
    const CellInfo* ca = board.cellAt(a);
    const CellInfo* cb = board.cellAt(b);
    if (!ca || !cb || !ca->isMatching() || !cb->isMatching()) return false;
    // A piece with a nonzero state matches nothing, so pieces that are busy neither form nor
    // extend a line.
    if (board.pieceStateAt(a.row, a.col) != 0 || board.pieceStateAt(b.row, b.col) != 0) return false;
    const int color = CandyId::colorOf(board.pieceAt(a));
    return color != 0 && color == CandyId::colorOf(board.pieceAt(b));
}

int getCanBeBrokenCandys(const IBoardView& board, CellPos p, std::vector<CellPos>* matchList)
{
    if (!board.pieceAt(p)) return 0;
    std::vector<CellPos> row;
    std::vector<CellPos> col;
    // p is not counted, so 2 partners mean a line of three, whether both lie on one side or one on
    // each.
    const int across = runLength(board, p, 0, -1, &row) + runLength(board, p, 0, 1, &row);
    const int down = runLength(board, p, -1, 0, &col) + runLength(board, p, 1, 0, &col);
    // Each direction must reach 2 on its own. 2 across and 3 down give 32; 1 across and 2 down
    // give 20, and the single row partner is left out of the list as well.
    const int code = (across >= 2 ? across : 0) + 10 * (down >= 2 ? down : 0);
    if (code != 0 && matchList) {
        matchList->assign(1, p);
        if (across >= 2) matchList->insert(matchList->end(), row.begin(), row.end());
        if (down >= 2) matchList->insert(matchList->end(), col.begin(), col.end());
    }
    return code;
}

bool isHaveNoExchangeStick(const IBoardView& board, CellPos a, CellPos b)
{
    const int side = slideDirection(a, b);
    const CellInfo* ca = board.cellAt(a);
    const CellInfo* cb = board.cellAt(b);
    if (side < 0 || !ca || !cb) return false;
    const int opposite = side ^ 1; // 0<->1, 2<->3
    // One stick on either cell's facing side is enough. For a at (4,4) and b at (4,5), that is
    // side 3 of a or side 2 of b.
    return ca->isHaveStick(static_cast<Location>(side)) || cb->isHaveStick(static_cast<Location>(opposite));
}

// The cells are expected to be neighbours: a distant pair is not refused here, since the stick
// test just answers false for it. matchList is left untouched unless the result is 1 or 2.
int canSwapCandy(const IBoardView& board, CellPos a, CellPos b, std::vector<CellPos>* matchList)
{
    if (!pieceCanMove(board, a) || !pieceCanMove(board, b)) return kBlocked;
    if (isHaveNoExchangeStick(board, a, b)) return kStick;
    if (const int code = combinationCode(board.pieceAt(a), board.pieceAt(b))) return code;
    const ExchangedView exchanged(board, a, b);
    int result = kNoEffect;
    // Looking at b in the exchanged view tests the piece that came from a. It goes first, so a
    // swap in which both pieces make a line gives 1 and lists only the first piece's line.
    if (getCanBeBrokenCandys(exchanged, b, matchList) != 0) result = 1;
    else if (getCanBeBrokenCandys(exchanged, a, matchList) != 0) result = 2;
    // The list names pieces: report each at the cell it really stands on.
    if (result != kNoEffect && matchList)
        for (CellPos& cell : *matchList) cell = exchanged.source(cell);
    return result;
}

bool hasMatch(const IBoardView& board, int row, int col)
{
    const CellPos p{row, col};
    const int across = runLength(board, p, 0, -1, nullptr) + runLength(board, p, 0, 1, nullptr);
    const int down = runLength(board, p, -1, 0, nullptr) + runLength(board, p, 1, 0, nullptr);
    return across >= 2 || down >= 2;
}

// Stops at the first line found. Pieces without a colour are skipped, as they cannot match.
bool hasMatch(const IBoardView& board)
{
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (CandyId::colorOf(board.pieceAt(row, col)) != 0 && hasMatch(board, row, col)) return true;
    return false;
}

} // namespace SwapCheck
