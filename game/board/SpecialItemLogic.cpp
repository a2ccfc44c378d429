// What specials do when they go off, and the combinations of two swapped specials.
#include "game/board/Board.h"

#include "game/board/BoxSprite.h"

void Board::doSpecialItemLogic(int, int, int) {}
void Board::startCombination(int, BoxSprite*, BoxSprite*) {}
