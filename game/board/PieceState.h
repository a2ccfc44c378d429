#pragma once

// The state of a piece on the board, one small integer on every piece sprite. The
// greatest state on a board is its busy test.
struct PieceState {
    static constexpr int Idle = 0;
    static constexpr int Swapping = 1;  // swapping, bumping, shuffled, walked or carried
    static constexpr int Changing = 2;  // turning into another piece
    static constexpr int Destroying = 3;
    static constexpr int Moving = 4;    // running its path
    static constexpr int Reserved = 5;  // reserved by a colour-bomb sweep
};
