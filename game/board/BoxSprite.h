#pragma once

#include "game/board/CandyAndTargetID.h"
#include "game/board/PathPos.h"
#include "game/board/PieceState.h"

#include "engine/2d/Sprite.h"
#include "engine/math/Vec2.h"

#include <vector>

class Board;
namespace qen {
struct Element;
}

// The direction of a bump against a stick: 0 up, 1 down, 2 left, 3 right.
enum class SlideDirection : int { Up = 0, Down = 1, Left = 2, Right = 3 };

// Everything that stands on a board cell: plain and special pieces and obstacles in the
// element layer, floors in the bottom layer, covers and sticks in the top layer. It knows
// its id, its cell and its board, draws itself from its element record, runs its path when
// it falls, bounces when it lands and runs the common destroy flow. Kinds override the
// virtual operations.
class BoxSprite : public engine::Sprite {
public:
    // Board coordinates of a cell: 76 units square, centre at (col * 76 + 38, row * 76 + 38).
    static constexpr float kCellSize = 76.f;
    static engine::Vec2 cellCentre(int row, int col)
    {
        return {static_cast<float>(col) * kCellSize + kCellSize / 2, static_cast<float>(row) * kCellSize + kCellSize / 2};
    }

    // Timings in seconds.
    static constexpr float kGoTime = 0.2f;          // go(): to the cell centre
    static constexpr float kStickBumpTime = 0.1f;   // collideStick(): each way
    static constexpr float kStickBumpLength = 25.f;
    static constexpr float kPathLeadIn = 0.05f;     // first run since rest, no portal
    static constexpr float kPathStepTime = 0.08f;   // per cell of a path
    static constexpr float kBounceOutTime = 0.08f;  // first two moves of the landing bounce
    static constexpr float kBounceBackTime = 0.02f; // last two moves
    static constexpr float kBounceFirst = 6.f;
    static constexpr float kBounceSecond = 3.f;
    static constexpr int kBounceTag = 888;
    static constexpr int kRippleTag = 1; // the bump of a neighbour ripple (BoxSpriteFluctuation.h)
    static constexpr float kPieceScale = 0.8f;
    static constexpr int kIdleAnimationZ = 10;

    // An empty piece (auto-released), null when it cannot be made; initWithType gives it its id.
    static BoxSprite* create();

    // 1. The piece can be swapped and can fall.
    virtual bool isMovable() const { return false; }
    // 2. Line and bomb blasts remove it.
    virtual bool isBreakable() const { return false; }
    // 3. A walker may walk into its cell, pushing it back.
    virtual bool isDropable() const { return true; }
    // 4. A hammer may target it.
    virtual bool isDestroyable() const { return true; }
    // 5. The common destroy flow (see the .cpp).
    virtual void destroy();
    // 6. The appearance effect of a spreading obstacle.
    virtual void playOpenEffect() {}
    // 7. The highlight of hints and colour-ball paths.
    virtual void showPathFindingEffect() {}
    // 8. Takes id `id`: score 10, idle, its element record, picture "bubbles/<name>.png" at
    // scale 0.8 and the idle animation. False when the id has no element record.
    virtual bool initWithType(CandyAndTargetID id);

    // Sets the cell and places the piece at its centre.
    void setPos(int row, int col);
    // Takes the cell and moves to its centre in 0.2 s, busy (1) meanwhile.
    void go(int row, int col);
    // The bump against a stick: 25 units towards `dir` and back, 0.1 s each, busy meanwhile.
    void collideStick(SlideDirection dir);
    // Appends a waypoint unless one with the same destination is there (then false). A
    // portal step moves the piece to the board of the waypoint's board index. The piece
    // takes the destination cell; the path starts from where the piece stands now.
    bool addNextPt(const PathPos& p);
    // Runs the path: moving (4) meanwhile, 0.08 s per cell after a 0.05 s lead-in on the
    // first run since rest without portals; at the end `landing` is cleared, a treasure is
    // collected (destroy) and the state before the run comes back. The path empties at once.
    void goNextPt();
    // The landing bounce against the cell's flow direction, tag 888; none without one.
    void upspring();
    // The piece came to rest: the run count restarts and it bounces.
    void resetPathCount();
    // Ends a landing bounce or a ripple bump still running, so that a move started now is
    // not pulled back to the spot the piece rested on: both are relative moves that would
    // add their remaining way to the new one. Every move of the piece to a cell calls it first.
    void stopLandingBounce()
    {
        stopActionByTag(kBounceTag);
        stopActionByTag(kRippleTag);
    }
    // A 12-frame star burst from "img/star.png" on the board, removed when it ends.
    void showSwapEffect();
    // A copy of `id` pops up over the piece and vanishes; nothing without a copy of `id`.
    void showChangeEffect(CandyAndTargetID id);
    // The element's death sound; plain colours 1-6 are silent.
    void showDeadSound();
    // The death animation and particles, then the sound; nothing when showDeathEffect is off.
    void showDeadEffect();

    // The board that owns the piece (not owned).
    Board* getBoard() const { return board; }
    void setBoard(Board* b) { board = b; }
    const qen::Element* getElementRecord() const { return elementRecord; }
    const std::vector<PathPos>& getPath() const { return path; }

    int32_t state = PieceState::Idle;
    CandyAndTargetID type = 0;
    int32_t score = 0;
    int32_t row = 0;
    int32_t col = 0;
    engine::Vec2 pathStart;
    int32_t pathCount = 0;
    bool landing = false;
    bool moved = false;
    bool countsForGoals = true;
    bool randomDeathVariant = true;
    float destroyDelay = 0.f;
    bool destroying = false;
    bool showDeathEffect = true;
    bool matched = false;

protected:
    BoxSprite() = default;

    std::vector<PathPos> path;
    const qen::Element* elementRecord = nullptr;
    Board* board = nullptr;

private:
    void runGoalCopies();
};
