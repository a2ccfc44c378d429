// The obstacles' turn after a move, butterfly targets, reshuffles, hints and the bonus.
#include "game/board/Board.h"

#include "game/board/BoxSprite.h"

void Board::doSpecilBoxSpriteLogic() {}
void Board::disposeChangeColorBalls() {}
BoxSprite* Board::changeColorSprite(BoxSprite*, CandyAndTargetID) { return nullptr; }
void Board::makeNewRock() {}
void Board::InfectionStartRun(BoxSprite*) {}
void Board::makeIceNeighbour() {}
void Board::convoyersRun() {}
void Board::ElfRun() {}
std::vector<BoxSprite*> Board::findElfs() const { return {}; }
void Board::ElfStartCreate() {}
CandyAndTargetID Board::getDiffAroundTypeByPos(int, int) const { return 300; }
void Board::addCreateElfCell(int row, int col) { _createElfCells.push_back(CellPos{row, col}); }
void Board::clearCreateElfVec() { _createElfCells.clear(); }
void Board::chargerBoxsRun() {}
bool Board::hasChargerBoxsRun() const { return false; }
void Board::initAllChargeWithCreateData() {}
CellPos Board::findTarget(bool) { return CellPos{-1, -1}; }
void Board::addButterflyTargetLockVec(int row, int col) { _butterflyLocks.push_back(CellPos{row, col}); }
void Board::deleteButterflyTargetLockVec(int, int) {}
bool Board::isLockByButterfly(int, int) const { return false; }
bool Board::isNoMatch() { return false; }
void Board::processNoMatch() {}
void Board::delayShuffle() {}
void Board::showHint() {}
bool Board::isNoTarget() const { return false; }
bool Board::processNoTarget() { return false; }
void Board::processAfterWin() {}
