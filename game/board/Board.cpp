/*
 * Creates a board, looks up its cells and moves pieces between the lists that hold them. A piece
 * enters the floor, element or cover list through addToList, which also puts it in the matching
 * layer; lookups then scan that list. A destroyed piece passes to the delayed list, whose entry
 * keeps it until it is taken out there.
 */
#include "game/board/Board.h"

#include "game/board/BoxSprite.h"
#include "game/board/PieceKindRules.h"

Board* Board::create()
{
    auto* board = new Board();
    if (!board->init()) {
        // The board has not reached the autorelease pool yet, so a failed one is deleted here.
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

CellInfo* Board::getCellInfo(int row, int col)
{
    if (row < 0 || row >= kRows || col < 0 || col >= kCols) return nullptr;
    return &_cells[static_cast<std::size_t>(row * kCols + col)];
}

const CellInfo* Board::getCellInfo(int row, int col) const
{
    // Delegating keeps the range check in one place; the overload reached through the cast changes
    // nothing.
    return const_cast<Board*>(this)->getCellInfo(row, col);
}

bool Board::init()
{
    if (!Node::init()) return false;
    // The piece layers exist from the start so pieces can stand on a board that is not
    // set up; initBoard adds the others.
    makeLayer(_bottomLayer, kBottomLayerZ);
    makeLayer(_elementLayer, kElementLayerZ);
    makeLayer(_topLayer, kTopLayerZ);
    return true;
}

void Board::makeLayer(engine::RefPtr<engine::Node>& layer, int z)
{
    if (layer) return;
    layer = engine::Node::create();
    addChild(layer.get(), z);
}

void Board::addToList(PieceList& list, engine::Node* layer, BoxSprite* piece)
{
    if (!piece) return;
    // The list takes its reference before the piece leaves its old parent, whose reference could
    // be the last one.
    list.emplace_back(piece);
    piece->setBoard(this);
    if (piece->getParent()) piece->removeFromParentAndCleanup(false);
    layer->addChild(piece);
}

void Board::addBottom(BoxSprite* piece) { addToList(_bottoms, _bottomLayer.get(), piece); }
void Board::addCandy(BoxSprite* piece) { addToList(_candies, _elementLayer.get(), piece); }
void Board::addTop(BoxSprite* piece) { addToList(_tops, _topLayer.get(), piece); }

namespace {

BoxSprite* findAt(const std::vector<engine::RefPtr<BoxSprite>>& list, int row, int col)
{
    // The match is on the piece's own row and column, not its place in the list, so updating those
    // fields moves it for these lookups; with two pieces on one cell, the one added earlier is
    // found.
    for (const auto& piece : list)
        if (piece->row == row && piece->col == col) return piece.get();
    return nullptr;
}

void eraseFrom(std::vector<engine::RefPtr<BoxSprite>>& list, BoxSprite* piece)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == piece) {
            list.erase(it);
            return;
        }
    }
}

} // namespace

BoxSprite* Board::getCandy(int row, int col) const { return findAt(_candies, row, col); }
BoxSprite* Board::getBottom(int row, int col) const { return findAt(_bottoms, row, col); }
BoxSprite* Board::getTop(int row, int col) const { return findAt(_tops, row, col); }

void Board::moveToDelayBoxSpriteList(BoxSprite* piece)
{
    // Joining the delayed list first keeps the piece alive while it leaves the others.
    _delayed.emplace_back(piece);
    eraseFrom(_tops, piece);
    eraseFrom(_candies, piece);
    eraseFrom(_bottoms, piece);
}

void Board::removeFromeDelayBoxSpriteList(BoxSprite* piece) { eraseFrom(_delayed, piece); }

BoxSprite* Board::createAllTargetCopySprite(CandyAndTargetID id)
{
    return createPiece(id);
}
