// Walkers walking, butterflies flying and conveyors turning on the sprite board.
#include "game/board/PieceKinds.h"

void ElfBoxSprite::run() {}
void ElfBoxSprite::initCreateCellData() {}
void ConvoyerBoxSprite::run() {}
