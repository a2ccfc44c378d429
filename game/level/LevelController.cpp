#include "game/level/LevelController.h"

#include "game/board/Board.h"
#include "game/board/Level.h"

LevelController::LevelController(int, ILevelLayer* layer, engine::Node* gameLayer)
    : gamePlayLayer(layer), random(std::make_unique<RandomObject>()), _gameLayer(gameLayer)
{
}

LevelController::LevelController(std::unique_ptr<Level> lv, ILevelLayer* layer, engine::Node* gameLayer)
    : level(std::move(lv)), gamePlayLayer(layer), random(std::make_unique<RandomObject>()), _gameLayer(gameLayer)
{
}

LevelController::~LevelController() = default;

void LevelController::startLevel() {}
void LevelController::drawBoards() {}
void LevelController::checkBoard() {}
void LevelController::fillRandBoard(int) {}
void LevelController::startUpdate() { _updating = true; }
void LevelController::stopUpdate() { _updating = false; }
void LevelController::update(float) {}
void LevelController::delay(float) {}
void LevelController::settle() {}
bool LevelController::fillBoard() { return false; }
bool LevelController::fillReady() { return false; }
bool LevelController::checkDropTreasure() const { return false; }
bool LevelController::checkDropButterfly() { return false; }
void LevelController::addScore(int points) { score_ += points; }
void LevelController::reduceMoveCount() { if (moveCount > 0) --moveCount; }
void LevelController::buyMoreMoves() {}
void LevelController::addMoves(int n, bool) { moveCount += n; }
void LevelController::setBoardTouchEnable(bool) {}
void LevelController::onCandyAcquired(CandyAndTargetID id) { offerToOpenGoals(targets_, id, score_); }
bool LevelController::isGoalAttainment() const { return allGoalsMet(targets_); }
int LevelController::getLoseTargetCount() const { return 0; }
float LevelController::getTargetCountPersent() const { return 0.f; }
int LevelController::getTreasureCountInScreen() const { return 0; }
int LevelController::getTreasureTargetCount() const { return 0; }
Board* LevelController::getBoard(int) const { return nullptr; }
engine::Vec2 LevelController::getGameItemWorldPosInView(int, int) const { return {}; }
int LevelController::getChargeReleaseItemCount() const { return 3; }
bool LevelController::isHaveCandyRunning() const { return false; }
void LevelController::clearAllBoardsBGCoverImage() {}
void LevelController::updateTargetInfo() {}
void LevelController::loseLevel() {}
bool LevelController::acceptsTouches() const { return isStable; }
