// The board's touch path: one touch at a time, started only while the board and the level
// take touches, converted into the board's space and handed to the board's interaction.
#include "game/board/BoardTouch.h"

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "game/board/ILevelContext.h"

#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

#include <cmath>

namespace {

// Where a touch finds a piece: its bounding box; a piece drawn without a picture (a headless
// run has no art) is found on the square of a cell around it.
engine::Rect touchBoxOf(const BoxSprite& piece)
{
    const engine::Rect box = piece.getBoundingBox();
    if (box.size.width > 0 && box.size.height > 0) return box;
    const engine::Vec2 at = piece.getPosition();
    constexpr float half = BoxSprite::kCellSize / 2;
    return {at.x - half, at.y - half, BoxSprite::kCellSize, BoxSprite::kCellSize};
}

} // namespace

bool SwapInteraction::takesTouches(const Board& board)
{
    const ILevelContext* level = board.getLevelContext();
    return board.getBoardState() == PieceState::Idle && !(level && level->isBonusMode());
}

void SwapInteraction::touchBegan(Board& board, engine::Vec2 point)
{
    _hasStart = false;
    if (!takesTouches(board)) return;
    BoxSprite* piece = board.getTouchBoxSprite(board.candies(), point);
    if (!piece || !piece->isMovable()) return;
    _hasStart = true;
    _start = point;
}

void SwapInteraction::touchMoved(Board& board, engine::Vec2 point)
{
    if (!_hasStart || !takesTouches(board)) return;
    BoxSprite* first = board.getTouchBoxSprite(board.candies(), _start);
    BoxSprite* candidate = board.getTouchBoxSprite(board.candies(), point);
    if (!first || !candidate || !candidate->isMovable()) return;
    if (first->row == candidate->row && first->col == candidate->col) return;
    if (board.canBeSwaped(first, candidate) <= 0) return;
    _hasStart = false;
    board.trySwapItem(first, candidate);
}

void SwapInteraction::touchEnded(Board&, engine::Vec2) { _hasStart = false; }

Board::TouchCell Board::touchAt(engine::Vec2 point) const
{
    TouchCell cell;
    if (_level) cell.boardIndex = _level->currentBoardIndex();
    // The point is on the screen; the board may stand anywhere on it, scaled.
    const engine::Vec2 local = convertToNodeSpace(point);
    if (const BoxSprite* piece = getTouchBoxSprite(_candies, local)) {
        cell.col = piece->col;
        cell.row = piece->row;
        return cell;
    }
    // No piece there: the cell under the point, when it lies on the board.
    const int col = static_cast<int>(std::floor(local.x / BoxSprite::kCellSize));
    const int row = static_cast<int>(std::floor(local.y / BoxSprite::kCellSize));
    if (inBoard(row, col)) {
        cell.col = col;
        cell.row = row;
    }
    return cell;
}

BoxSprite* Board::getTouchBoxSprite(const std::vector<engine::RefPtr<BoxSprite>>& list, engine::Vec2 point) const
{
    const Board* current = _level ? _level->boardAt(_level->currentBoardIndex()) : nullptr;
    const engine::Vec2 world = convertToWorldSpace(point);
    for (const auto& piece : list) {
        if (current && piece->getBoard() != current) return nullptr;
        const engine::Node* parent = piece->getParent();
        const engine::Vec2 local = parent ? parent->convertToNodeSpace(world) : point;
        if (touchBoxOf(*piece).containsPoint(local)) return piece.get();
    }
    return nullptr;
}

void Board::setInteraction(IBoardInteraction* interaction) { _interaction = interaction; }
IBoardInteraction* Board::getInteraction() const { return _interaction; }

IBoardInteraction& Board::touchInteraction()
{
    if (_interaction) return *_interaction;
    if (!_swapInteraction) _swapInteraction = std::make_shared<SwapInteraction>();
    return *_swapInteraction;
}

void Board::setTouchEnabled(bool enabled)
{
    _touchEnabled = enabled;
    if (enabled) listenToTouches();
}

void Board::listenToTouches()
{
    if (_touchListener && _touchListener->isRegistered()) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (!listener) return;
    _touchInProgress = false; // a touch held by a listener that was cancelled is over
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (_touchInProgress || !_touchEnabled || (_level && !_level->acceptsTouches())) return false;
        _touchInProgress = true;
        touchInteraction().touchBegan(*this, convertTouchToNodeSpace(touch));
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        touchInteraction().touchMoved(*this, convertTouchToNodeSpace(touch));
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        _touchInProgress = false;
        touchInteraction().touchEnded(*this, convertTouchToNodeSpace(touch));
    };
    listener->onTouchCancelled = listener->onTouchEnded;
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
}
