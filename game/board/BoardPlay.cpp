// Swaps, matches and the removal path of the board.
#include "game/board/Board.h"

#include "game/board/BoxSprite.h"

int Board::getBoardState() const { return 0; }
int Board::canBeSwaped(BoxSprite*, BoxSprite*) const { return 0; }
int Board::checkSlideDirection(BoxSprite*, BoxSprite*) const { return -1; }
bool Board::isHaveNoExchangeStick(BoxSprite*, BoxSprite*) const { return false; }
int Board::canSwapCandy(BoxSprite*, BoxSprite*) { return 0; }
void Board::trySwapItem(BoxSprite*, BoxSprite*) {}
void Board::swap(BoxSprite*, BoxSprite*) {}
void Board::swapAndSwap(BoxSprite*, BoxSprite*) {}
int Board::getCanBeBrokenCandys(BoxSprite*) { return 0; }
bool Board::canMatching(BoxSprite*, BoxSprite*) const { return false; }
bool Board::canMatching(int, int, int, int, int) const { return false; }
bool Board::hasMatch(int, int, int) const { return false; }
bool Board::hasMatch() const { return false; }
bool Board::processBoard() { return false; }
void Board::deleteBoxSprite(BoxSprite* p, int, bool, int, bool, bool, bool)
{
    if (p) p->destroy();
}
Board::TouchCell Board::touchAt(engine::Vec2) const { return {}; }
BoxSprite* Board::getTouchBoxSprite(const std::vector<engine::RefPtr<BoxSprite>>&, engine::Vec2) const { return nullptr; }
void Board::setInteraction(IBoardInteraction* interaction) { _interaction = interaction; }
IBoardInteraction* Board::getInteraction() const { return _interaction; }
void Board::setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
