#include "game/board/ConveyorRules.h"

#include "game/board/BoardGrid.h"

namespace ConveyorRules {

CellPos nextCell(CellPos belt, CandyAndTargetID beltId)
{
    switch (beltId) {
    case 290:
    case 291:
    case 2901: return {belt.row, belt.col + 1};
    case 292:
    case 293:
    case 2900: return {belt.row - 1, belt.col};
    case 294:
    case 295:
    case 2903: return {belt.row, belt.col - 1};
    case 296:
    case 297:
    case 2902: return {belt.row + 1, belt.col};
    default: return belt;
    }
}

namespace {

// Belts are taken in the order the level file lists the cells: top row first, then from
// the left.
bool readsBefore(CellPos a, CellPos b) { return a.row > b.row || (a.row == b.row && a.col < b.col); }

// Whether another belt that comes before `belt` carries into the same cell and has a piece
// (or a cover) there to carry: two belts never deliver into one cell in one turn, so the
// later one waits.
bool earlierBeltFeedsTheSameCell(const IBoardView& board, CellPos belt, CellPos target, bool piece, bool cover)
{
    const CellPos sides[] = {{target.row + 1, target.col}, {target.row - 1, target.col},
                             {target.row, target.col - 1}, {target.row, target.col + 1}};
    for (const CellPos& other : sides) {
        if (other == belt || !readsBefore(other, belt) || !board.cellAt(other)) continue;
        if (nextCell(other, board.floorAt(other.row, other.col)) != target) continue;
        if ((piece && board.hasPiece(other.row, other.col)) || (cover && board.coverAt(other.row, other.col) != 0)) return true;
    }
    return false;
}

// The step of one belt, looking `depth` belts further along the chain it feeds. What the
// belt carries lands on the next cell; when that cell is no belt, or a belt that cannot move
// on, whatever stands there stays, so a belt whose piece (or cover) would land on another
// piece (or cover) waits this turn, as does a belt that another, earlier listed belt beats
// to the same cell. A chain longer than the board is a closed loop, which
// always turns.
Step planAlong(const IBoardView& board, CellPos belt, int depth)
{
    Step s;
    s.from = belt;
    s.to = nextCell(belt, board.floorAt(belt.row, belt.col));
    const CellInfo* next = board.cellAt(s.to);
    if (s.to == belt || !next || next->isHole) return s;
    s.carriesPiece = board.hasPiece(belt.row, belt.col);
    s.coverId = board.coverAt(belt.row, belt.col);
    s.carriesCover = s.coverId != 0;
    const bool nextMovesOn = depth >= BoardGrid::kCellCount || planAlong(board, s.to, depth + 1).moves;
    const bool pieceMeetsPiece = s.carriesPiece && board.hasPiece(s.to.row, s.to.col);
    const bool coverMeetsCover = s.carriesCover && board.coverAt(s.to.row, s.to.col) != 0;
    if ((!nextMovesOn && (pieceMeetsPiece || coverMeetsCover))
        || earlierBeltFeedsTheSameCell(board, belt, s.to, s.carriesPiece, s.carriesCover)) {
        s.carriesPiece = false;
        s.carriesCover = false;
        s.coverId = 0;
        return s;
    }
    s.moves = true;
    // A belt without a cover empties the next cell's top, whose cover travels on with
    // that cell's own belt. A cell that is no belt, or a belt that waits, keeps its cover:
    // nothing carries it.
    s.clearsNextTop = !s.carriesCover && next->hasConveyor() && nextMovesOn;
    return s;
}

} // namespace

Step plan(const IBoardView& board, CellPos belt) { return planAlong(board, belt, 0); }

std::vector<Step> planTurn(const IBoardView& board, const std::vector<CellPos>& belts)
{
    std::vector<Step> steps;
    steps.reserve(belts.size());
    for (const CellPos& belt : belts) steps.push_back(plan(board, belt));
    return steps;
}

void applyTurn(BoardGrid& board, const std::vector<Step>& steps)
{
    struct Carried {
        CellPos to;
        CandyAndTargetID piece;
        int state;
        CandyAndTargetID cover;
    };
    std::vector<Carried> carried;
    for (const Step& s : steps) {
        if (!s.moves) continue;
        if (s.clearsNextTop) board.cell(s.to.row, s.to.col)->topId = 0;
        Carried c{s.to, 0, 0, 0};
        if (s.carriesPiece) {
            c.piece = board.pieceAt(s.from);
            c.state = board.pieceStateAt(s.from.row, s.from.col);
        }
        if (s.carriesCover) c.cover = s.coverId;
        carried.push_back(c);
    }
    // Everything leaves its cell before anything lands, as the moves run side by side.
    for (const Step& s : steps) {
        if (!s.moves) continue;
        if (s.carriesPiece) board.setPiece(s.from.row, s.from.col, 0);
        if (s.carriesCover) {
            const CandyAndTargetID keepTopId = board.cellAt(s.from)->topId;
            board.setCover(s.from.row, s.from.col, 0);
            board.cell(s.from.row, s.from.col)->topId = keepTopId;
        }
    }
    for (const Carried& c : carried) {
        if (c.piece != 0) board.setPiece(c.to.row, c.to.col, c.piece, c.state);
        if (c.cover != 0) board.setCover(c.to.row, c.to.col, c.cover);
    }
}

} // namespace ConveyorRules
