#pragma once

#include "engine/math/Vec2.h"

class Board;

// What the board does with the touch it takes: the board hands the touch's start, moves
// and end, in the board's own coordinates, to an interaction, which decides between a swap
// and a prop. The level's interaction controller implements it; a board without one uses
// its own SwapInteraction.
class IBoardInteraction {
public:
    virtual ~IBoardInteraction() = default;

    virtual void touchBegan(Board& board, engine::Vec2 point) = 0;
    virtual void touchMoved(Board& board, engine::Vec2 point) = 0;
    virtual void touchEnded(Board& board, engine::Vec2 point) = 0;
};

// The plain swap: a touch that begins on a movable piece of the board and moves onto a
// neighbouring piece that may be swapped with it tries that swap once, while the finger is
// still moving. Moves over the piece's own cell, and over pieces the board refuses, do
// nothing and leave the touch ready to try the next piece. Touches are taken only while
// the board is at rest and the level is not spending its bonus moves.
class SwapInteraction final : public IBoardInteraction {
public:
    void touchBegan(Board& board, engine::Vec2 point) override;
    void touchMoved(Board& board, engine::Vec2 point) override;
    void touchEnded(Board& board, engine::Vec2 point) override;

    // Whether the current touch began on a movable piece and has not swapped yet.
    bool hasStart() const { return _hasStart; }

private:
    static bool takesTouches(const Board& board);

    bool _hasStart = false;
    engine::Vec2 _start;
};
