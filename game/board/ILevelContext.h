#pragma once

#include "game/board/CandyAndTargetID.h"
#include "game/board/LevelTarget.h"

#include "engine/math/Vec2.h"

#include <cstddef>
#include <vector>

class Board;

namespace engine {
class Node;
}

// What the piece rules ask of the level being played: the level controller and the
// in-level layer implement it; tests and the headless level runner use a plain one.
class ILevelContext {
public:
    virtual ~ILevelContext() = default;

    // The level has been won, lost or given up: pieces stop reporting and charging.
    virtual bool isLevelOver() const = 0;
    // The goals in play, in level order.
    virtual std::vector<LevelTarget>& targets() = 0;
    // Redraws the goal display after a goal changed outside the normal counting.
    virtual void updateTargetInfo() = 0;
    // Adds moves to the budget (the extra-moves piece adds 3).
    virtual void addMoves(int count) = 0;
    // A collected treasure restarts the count of swaps since the last treasure.
    virtual void resetSwapCount() = 0;
    // How many pieces a charged cover releases (1-3).
    virtual int chargeReleaseItemCount() const = 0;
    // The level is lost because a walker has nowhere left to go. The one loss path: the
    // level ends and the "lose" form opens once, however many walkers report it.
    virtual void loseLevel() = 0;

    // The level's score so far, and points added to it (a destroyed piece adds its score).
    virtual int score() const = 0;
    virtual void addScore(int points) = 0;
    // A removed piece (or a counted goal id) is offered to every open goal.
    virtual void onCandyAcquired(CandyAndTargetID id) = 0;
    // Every goal is met.
    virtual bool isGoalAttainment() const = 0;
    // The board of the level at slot `index` (0-5), null when there is none.
    virtual Board* boardAt(int index) = 0;

    // The in-level form that shows the goals, null when it is not open. Copies of counted
    // pieces fly across it to the goal icons.
    virtual engine::Node* targetForm() = 0;
    // The icon of goal `goalIndex` on that form (null when it has none) and its position in
    // the form's coordinates.
    virtual engine::Node* goalIcon(std::size_t goalIndex) = 0;
    virtual engine::Vec2 goalIconPosition(std::size_t goalIndex) = 0;

    // --- What the board's play asks of the level controller ---
    // Points credited per removed piece: 10 at every swap, +5 per cascade step and per
    // piece a blast takes.
    virtual int pieceScore() const = 0;
    virtual void setPieceScore(int points) = 0;
    // Matched groups in the current move.
    virtual int comboCount() const = 0;
    virtual void addCombo() = 0;
    virtual void reduceCombo() = 0;
    // Spends one move (the swap-result dispatch and the combinations call it once per move).
    virtual void reduceMoveCount() = 0;
    // A successful swap: one more swap since the last treasure, and the treasure may drop again.
    virtual void addSwapCount() = 0;
    virtual void setTreasureDropped(bool dropped) = 0;
    // The won level's remaining moves are being spent: a special made now goes off at once.
    virtual bool isBonusMode() const = 0;
    // Long combinations pause the controller's per-frame step while their animation plays.
    virtual void stopUpdate() = 0;
    virtual void startUpdate() = 0;
    // The slot (0-5) of the board being played.
    virtual int currentBoardIndex() const = 0;
    // The board may start a touch now: the controller found everything at rest this frame.
    virtual bool acceptsTouches() const = 0;
    // The running tutorial step, negative when none runs (no hint is shown during one).
    virtual int teachIndex() const = 0;
    // The in-level layer (the reshuffle animation is added to it); null when there is none.
    virtual engine::Node* gameLayer() = 0;
};

// The rule the controller applies in onCandyAcquired: each goal that is still open takes
// the id when it qualifies; the score goal copies the current score.
void offerToOpenGoals(std::vector<LevelTarget>& targets, CandyAndTargetID id, int currentScore);
// Whether every goal of the list is met.
bool allGoalsMet(const std::vector<LevelTarget>& targets);
