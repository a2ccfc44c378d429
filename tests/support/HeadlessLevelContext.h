#pragma once

#include "game/board/ILevelContext.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace testsupport {

// The level as the piece rules see it, without a controller or forms: goals, moves and
// the loss kept as plain fields. Losing ends the level once; the "lose" form is recorded
// as opened once however many walkers fail.
class HeadlessLevelContext : public ILevelContext {
public:
    bool isLevelOver() const override { return levelOver; }
    std::vector<LevelTarget>& targets() override { return goals; }
    void updateTargetInfo() override { ++targetInfoUpdates; }
    void addMoves(int count) override { moves += count; }
    void resetSwapCount() override { swapCount = 0; }
    int chargeReleaseItemCount() const override { return chargeReleaseCount; }
    void loseLevel() override
    {
        ++lossReports;
        if (levelOver) return;
        levelOver = true;
        openedForms.push_back("lose");
    }

    int score() const override { return levelScore; }
    void addScore(int points) override { levelScore += points; }
    void onCandyAcquired(CandyAndTargetID id) override
    {
        acquired.push_back(id);
        offerToOpenGoals(goals, id, levelScore);
    }
    bool isGoalAttainment() const override { return allGoalsMet(goals); }
    Board* boardAt(int index) override
    {
        return index >= 0 && static_cast<std::size_t>(index) < boards.size() ? boards[static_cast<std::size_t>(index)] : nullptr;
    }
    engine::Node* targetForm() override { return form.get(); }
    engine::Node* goalIcon(std::size_t goalIndex) override
    {
        return goalIndex < icons.size() ? icons[goalIndex].get() : nullptr;
    }
    engine::Vec2 goalIconPosition(std::size_t goalIndex) override
    {
        engine::Node* icon = goalIcon(goalIndex);
        return icon ? icon->getPosition() : engine::Vec2();
    }

    int pieceScore() const override { return piecePoints; }
    void setPieceScore(int points) override { piecePoints = points; }
    int comboCount() const override { return combo; }
    void addCombo() override { ++combo; }
    void reduceCombo() override { --combo; }
    void reduceMoveCount() override
    {
        ++movesSpent;
        if (moves > 0) --moves;
    }
    void addSwapCount() override { ++swapCount; }
    void setTreasureDropped(bool dropped) override { treasureDropped = dropped; }
    bool isBonusMode() const override { return bonusMode; }
    void stopUpdate() override { ++updateStops; updating = false; }
    void startUpdate() override { ++updateStarts; updating = true; }
    int currentBoardIndex() const override { return currentBoard; }
    bool acceptsTouches() const override { return touchesAccepted; }
    int teachIndex() const override { return teach; }
    engine::Node* gameLayer() override { return layer.get(); }

    bool levelOver = false;
    int levelScore = 0;
    std::vector<CandyAndTargetID> acquired; // every id offered to the goals, in order
    std::vector<Board*> boards;              // by slot, not owned
    engine::RefPtr<engine::Node> form;       // the in-level form, when a test opens one
    std::vector<engine::RefPtr<engine::Node>> icons; // goal icons on the form, by goal
    std::vector<LevelTarget> goals;
    int targetInfoUpdates = 0;
    int moves = 0;
    int swapCount = 0;
    int chargeReleaseCount = 3;
    int lossReports = 0;
    std::vector<std::string> openedForms;
    int piecePoints = 10;
    int combo = 0;
    int movesSpent = 0;
    bool treasureDropped = false;
    bool bonusMode = false;
    int updateStops = 0;
    int updateStarts = 0;
    bool updating = true;
    int currentBoard = 0;
    bool touchesAccepted = true;
    int teach = -1;
    engine::RefPtr<engine::Node> layer; // the in-level layer, when a test gives one
};

} // namespace testsupport
