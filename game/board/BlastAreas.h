#pragma once

#include "game/board/IBoardView.h"

#include <functional>
#include <vector>

// What the specials do when they go off (SpecialItemLogic): which cells a line, a bomb, a
// colour bomb and the two colour bombs take, in which order and after which delay, and
// what every swap of two specials starts. The sprite board runs these plans on the
// virtual clock; delays are seconds after the effect starts.
namespace BlastAreas {

constexpr double kLineStep = 0.06;         // per cell from the centre
constexpr double kBombStep = 0.03;         // per row
constexpr double kWaveStep = 0.06;         // per ring of the double colour bomb
constexpr double kTakenDestroyDelay = 0.3; // the destroy delay every taken piece gets
constexpr int kTakenScoreStep = 5;         // the piece score grows by this before each removal

// One piece a blast takes. It goes to state 3 when the blast starts; after `delay` the
// piece score grows by kTakenScoreStep and the piece is removed with the new piece score,
// going off if it is a special, showing its destroy effect, without the die sound.
struct BlastHit {
    CellPos cell;
    CandyAndTargetID id = 0;
    double delay = 0;
    bool laysGoldenFloor = false; // the cell's bottom id becomes 131 as the blast takes it
    bool destroyPiece = true;     // false for the colour bomb: only the floor under it is hit
    bool wasMoving = false;       // a falling piece the vertical line set back to idle first
};

struct BlastPlan {
    std::vector<BlastHit> hits;  // in the order the blast takes them
    int backgroundEffect = 0;    // the board's background effect logic type (1-4)
    int radius = 0;              // the bomb's radius for its background effect
};

// The column through the centre: row - 1 down to 0, then row + 1 up to 8, the k-th cell
// from the centre after kLineStep x k. Above the centre falling pieces are taken too.
BlastPlan verticalLine(const IBoardView& board, CellPos centre);
// The row through the centre: col - 1 down to 0, then col + 1 up to 8.
BlastPlan horizontalLine(const IBoardView& board, CellPos centre);
// The square of side 2 x radius + 1 around the centre, rows at and below it first (row
// offsets 0, -1 ... -radius, then 1 ... radius), columns from low to high within a row.
// Rows at or below wait kBombStep x (|offset| + 1), rows above kBombStep x offset.
BlastPlan bomb(const IBoardView& board, CellPos centre, int radius);
// Every piece of the board in row-major order, waiting kWaveStep x (|row offset| +
// |column offset| + 1) from the centre: diamond-shaped waves.
BlastPlan doubleColorBombWave(const IBoardView& board, CellPos centre);

// The effect of a special going off by its id (Board::doSpecialItemLogic): lines, a bomb
// of radius 1. The colour bomb is planned by colorBomb; other ids take nothing.
BlastPlan forSpecial(const IBoardView& board, CandyAndTargetID id, CellPos cell);

// One piece a colour bomb collects.
struct ColorBombTarget {
    CellPos cell;
    CandyAndTargetID id = 0;
    double rayAt = 0;       // its ray arrives (and it is converted) 1 - j/n s after the start
    double removeAt = 0;    // it is removed, going off, with kColorBombScore
    bool converted = false; // it turns into (or stays) a special that goes off in turn
    // What it becomes at its ray: `becomes`; for a line target a line of its own colour
    // whose orientation is drawn at the ray (`becomes` is then the vertical one, the
    // horizontal one is 10 higher). Equal to `id` when it keeps its id.
    CandyAndTargetID becomes = 0;
    bool drawsOrientation = false;
    bool laysGoldenFloor = false; // the bomb's cell has golden floor; not on 130 or conveyors
    bool lifted = false;          // not the bomb's own cell: lifted to board depth 20 (cover 21)
    bool hitAnimation = false;    // its cell has no cover
    bool dieSound = false;        // plain pieces 1-6 only
};

constexpr double kColorBombRayTime = 1.0;
constexpr double kColorBombPlainWait = 0.3 + 0.8; // after the ray, plus j/n
constexpr double kColorBombChangedWait = 0.8;     // after the ray, plus 1/n + j/n + 0.15 (n - j)
constexpr double kColorBombChainStep = 0.15;
constexpr int kColorBombScore = 50;

struct ColorBombPlan {
    int color = 0; // the colour cleared, 0 none (the effect still plays)
    std::vector<ColorBombTarget> targets; // in collection (row-major) order
};

// The colour bomb at `cell` against `target` (doFiveItemLogic). A target of 0 stands for
// a random normal colour of the level, which the caller draws (Level::getRandNormalColorId)
// and passes instead. Collected: idle pieces of the colour whose cell lets the ray through.
ColorBombPlan colorBomb(const IBoardView& board, CellPos cell, CandyAndTargetID target);
// The orientation draw of a line target at its ray, from the process-wide generator:
// true for the vertical line.
bool drawVerticalOrientation();

// What a swap of two specials starts (the combination for a canSwapCandy result 3-12).
enum class EffectKind { VerticalLine, HorizontalLine, Bomb, ColorBomb, DoubleColorBomb };

struct EffectStart {
    EffectKind kind = EffectKind::VerticalLine;
    CellPos centre;
    double at = 0;       // seconds after the combination starts
    int radius = 1;      // Bomb
    CandyAndTargetID target = 0; // ColorBomb
    bool afterAnimation = false; // at the end of the combination's animation, `at` past it
};

struct PairRemoval {
    CellPos cell;
    bool goesOff = false;
    double at = 0;
    CandyAndTargetID placedFirst = 0; // a piece with this id is placed there before it goes
};

struct CombinationPlan {
    int code = 0;
    bool startsShuffleDelay = false; // codes 6-12
    bool locksBoard = false;         // with the level controller's update paused
    // When the lock ends: `unlockAt` seconds, or when the combination's animation
    // completes (at once when it cannot be made).
    bool unlocksAfterAnimation = false;
    double unlockAt = 0;
    double shakeAt = 0;
    double shakeDuration = 0; // 0: no shake
    bool shakeAfterAnimation = false;
    CellPos centre;           // where its animations play
    std::vector<PairRemoval> removals;
    std::vector<EffectStart> effects; // in start order
    // Butterfly with a line or bomb: the butterfly at `carrier` carries effect
    // `carriedEffect` (1 horizontal line, 2 vertical line, 3 bomb) on its flight.
    CellPos carrier;
    int carriedEffect = 0;
};

constexpr double kLineAndBombFirstWave = 1.6;
constexpr double kLineAndBombSecondWave = 1.6 + 0.8;
constexpr double kSceneShakeTime = 0.3;
constexpr double kDoubleColorBombWait = 2.2;
constexpr double kDoubleColorBombShake = 3.0;
constexpr double kButterflyPairDelay = 0.1;

// The six lines of a line and a bomb swapped together at `centre`: three lines of the line
// special's own orientation next to each other (rows centre - 1 ... + 1 for a horizontal
// line, columns for a vertical one; those off the board left out) after
// kLineAndBombFirstWave, then the three of the other orientation after kLineAndBombSecondWave.
std::vector<EffectStart> lineAndBombWaves(CellPos centre, bool horizontalLine);

// The combination of result `code` for the pair `first` (the piece the player moved, on
// the cell it slid onto) and `second`; an empty plan (code 0) for any other code.
CombinationPlan combination(const IBoardView& board, int code, CellPos first, CellPos second);

} // namespace BlastAreas
