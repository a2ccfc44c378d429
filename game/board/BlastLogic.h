#pragma once

#include "game/board/CandyAndTargetID.h"

class Board;
class BoxSprite;

// What the specials do when they go off, and the combinations of two specials swapped into
// each other, played on a sprite board. The cells, order and delays come from BlastAreas;
// these operations run them with actions on the virtual clock and show their effects.
//
// A line, a bomb and the two colour bombs take every breakable idle piece in their area:
// the piece goes to state 3 at once with a destroy delay of 0.3 s; after its own wait the
// level's piece score grows by 5 and the piece is removed (Board::deleteBoxSprite) with
// that score, going off if it is a special, showing its destroy effect, without the die
// sound. A colour bomb in the way is not destroyed: only the floor under it takes the hit.
//
// Every operation ignores a null board and a cell outside rows and columns 0-8. An effect
// or animation that cannot be made is left out, and whatever waits for its end (the
// board's lock, the paused level update, the bomb pair's blast) happens at once.
class SpecialItemLogic {
public:
    SpecialItemLogic() = delete;

    // Depth on the board of the combinations' animations and of pieces lifted above the
    // layers during a colour bomb's sweep (their covers one higher).
    static constexpr int kEffectDepth = 20;
    static constexpr int kLiftedCoverDepth = 21;
    // The colour bomb's skeleton (and its animation), and the bone its particle group sits on.
    static constexpr const char* kColorBombSkeleton = "5xiao";
    static constexpr const char* kColorBombBone = "zzz_lizi";

    // The column through the cell (background flash: a column).
    static void doVerticalLineLogic(Board* board, int row, int col);
    // The row through the cell (background flash: a row).
    static void doHorizontalLineLogic(Board* board, int row, int col);
    // The square of side 2 x radius + 1 centred on the cell (background flash: that square).
    static void doBombLogic(Board* board, int row, int col, int radius);
    // The colour bomb at the cell against the colour of `target` (0: a random normal colour
    // of the level; a target without colour clears nothing but still shows the bomb). Each
    // idle piece of the colour whose cell lets the ray through is reserved (state 5); its ray
    // arrives 1 - j/n s after the start (the last in row-major order first), turning it into
    // a line (random orientation) for a line target, a bomb for a bomb target, the butterfly
    // for a butterfly target. Unconverted pieces all go 2.1 s after the start with 50 points,
    // converted ones go off one by one 0.15 s apart, the last collected first. The last
    // argument has no effect.
    static void doFiveItemLogic(Board* board, int row, int col, CandyAndTargetID target, bool unused = false);
    // A vertical and a horizontal line from the cell.
    static void doLineAndLineLogic(Board* board, int row, int col);
    // The same, showing the skeletal particle effects of the two line ids (0: none) there.
    static void doLineAndLineLogicWithEffect(Board* board, int row, int col, CandyAndTargetID horizontalEffect,
                                             CandyAndTargetID verticalEffect);
    // A line special `a` or `b` swapped with a bomb, at the cell: the board locks and the level
    // pauses while the line's effect plays; 1.6 s later the scene shakes and three lines of
    // the line's orientation go off side by side, 0.8 s after that three of the other one.
    static void doLineAndBombLogicWithEffect(Board* board, BoxSprite* a, BoxSprite* b, int row, int col);
    // Two bombs swapped, at `first`'s cell in its colour: the board locks and the level pauses
    // while their animation plays; at its end a bomb of radius 2 goes off.
    static void doBombAndBombLogicWithEffect(Board* board, BoxSprite* first);
    // Two colour bombs swapped, at the cell: the board locks, the scene shakes for 3 s and the
    // level pauses; 2.2 s later every piece of the board goes in diamond-shaped waves.
    static void doFiveAndFiveLogic(Board* board, int row, int col);
};
