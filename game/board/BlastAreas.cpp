/*
 * Works out timed plans for special pieces from a board it only reads, leaving the caller to carry
 * them out. Line, bomb and double colour bomb blasts pass each cell through one builder, which
 * decides what is hit and carries the golden floor flag from hit to hit, so the order of visits
 * matters as well as the delays. The colour bomb scans the board by its own rules and sets its
 * times in a second pass, once the number of targets is known. A swap of two specials yields only
 * removals and effect starts, not the hits of those effects.
 */
#include "game/board/BlastAreas.h"

#include "game/board/BoardGrid.h"
#include "game/board/PieceKindRules.h"
#include "game/board/PieceState.h"

#include "engine/platform/Random.h"

#include <cstdlib>

namespace BlastAreas {

namespace {

// Collects the pieces a blast takes, keeping track of golden floor under way.
class BlastBuilder {
public:
    // `spreadsGolden`: a taken cell with golden floor puts golden floor under way for the
    // cells taken after it (lines and the double colour bomb; the bomb only looks at its centre).
    BlastBuilder(const IBoardView& board, CellPos centre, bool spreadsGolden)
        : _board(board), _spreadsGolden(spreadsGolden)
    {
        // The public functions build this before they test the centre, so a missing cell has to be
        // handled here; it leaves the flag false.
        const CellInfo* cell = board.cellAt(centre);
        _golden = cell != nullptr && cell->hasGoldenFloor();
    }

    // Records the piece at p, or nothing if the cell is missing, empty, unbreakable or in a state
    // other than Idle; takesMoving lets Moving through as well. The bomb passes positions off the
    // board and relies on the missing-cell test.
    void take(CellPos p, double delay, bool takesMoving = false)
    {
        const CellInfo* cell = _board.cellAt(p);
        const CandyAndTargetID id = _board.pieceAt(p);
        if (cell == nullptr || id == 0 || !PieceKindRules::answersOf(id).breakable) return;
        const int state = _board.pieceStateAt(p.row, p.col);
        const bool moving = takesMoving && state == PieceState::Moving;
        if (state != PieceState::Idle && !moving) return;
        BlastHit hit;
        hit.cell = p;
        hit.id = id;
        hit.delay = delay;
        hit.laysGoldenFloor = _golden && !cell->hasGoldenFloor() && !cell->hasConveyor();
        hit.destroyPiece = !CandyId::isColorBomb(id);
        hit.wasMoving = moving;
        // Set after laysGoldenFloor is worked out, so a cell affects only those taken later. A
        // skipped piece returns before this and spreads nothing.
        if (_spreadsGolden && (hit.laysGoldenFloor || cell->hasGoldenFloor())) _golden = true;
        plan.hits.push_back(hit);
    }

    BlastPlan plan;

private:
    const IBoardView& _board;
    bool _spreadsGolden;
    bool _golden = false;
};

bool isValid(CellPos p) { return isOnBoard(p); }

// Line centres of the line-plus-bomb waves: three lines of one orientation next to each other.
void addLineWave(std::vector<EffectStart>& effects, EffectKind kind, CellPos centre, double at)
{
    for (int offset = -1; offset <= 1; ++offset) {
        const CellPos c = kind == EffectKind::HorizontalLine ? CellPos{centre.row + offset, centre.col}
                                                             : CellPos{centre.row, centre.col + offset};
        if (!isValid(c)) continue;
        EffectStart e;
        e.kind = kind;
        e.centre = c;
        e.at = at;
        effects.push_back(e);
    }
}

} // namespace

BlastPlan verticalLine(const IBoardView& board, CellPos centre)
{
    BlastBuilder b(board, centre, true);
    if (!isValid(centre)) return {};
    // The centre itself is not taken. From row 4, row 3 goes after 0.06 s and row 0 after 0.24 s.
    // The golden flag is not reset between the two loops, so golden floor met on the way down also
    // carries into the cells above the centre.
    for (int row = centre.row - 1; row >= 0; --row) b.take({row, centre.col}, kLineStep * (centre.row - row));
    for (int row = centre.row + 1; row < 9; ++row) b.take({row, centre.col}, kLineStep * (row - centre.row), true);
    b.plan.backgroundEffect = 2;
    return b.plan;
}

BlastPlan horizontalLine(const IBoardView& board, CellPos centre)
{
    BlastBuilder b(board, centre, true);
    if (!isValid(centre)) return {};
    for (int col = centre.col - 1; col >= 0; --col) b.take({centre.row, col}, kLineStep * (centre.col - col));
    // Unlike the upper part of a vertical line, pieces in motion are skipped on both sides here.
    for (int col = centre.col + 1; col < 9; ++col) b.take({centre.row, col}, kLineStep * (col - centre.col));
    b.plan.backgroundEffect = 1;
    return b.plan;
}

BlastPlan bomb(const IBoardView& board, CellPos centre, int radius)
{
    BlastBuilder b(board, centre, false);
    if (!isValid(centre)) return {};
    const auto takeRow = [&](int offset, double delay) {
        for (int dc = -radius; dc <= radius; ++dc) b.take({centre.row + offset, centre.col + dc}, delay);
    };
    // The centre row counts as step 1 in this loop, so with radius 1 it waits 0.03 s, the row
    // below 0.06 s and the row above 0.03 s. The centre's own piece is included if it is idle.
    for (int offset = 0; offset >= -radius; --offset) takeRow(offset, kBombStep * (-offset + 1));
    for (int offset = 1; offset <= radius; ++offset) takeRow(offset, kBombStep * offset);
    b.plan.backgroundEffect = 3;
    b.plan.radius = radius;
    return b.plan;
}

BlastPlan doubleColorBombWave(const IBoardView& board, CellPos centre)
{
    BlastBuilder b(board, centre, true);
    if (!isValid(centre)) return {};
    // Golden floor spreads along this scan and not along the waves, so a golden cell in row 0
    // affects later cells whatever their delay. From centre (4, 4) the centre waits 0.06 s and the
    // corner (0, 0) 0.06 x 9 = 0.54 s.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            b.take({row, col}, kWaveStep * (std::abs(row - centre.row) + std::abs(col - centre.col) + 1));
    b.plan.backgroundEffect = 4;
    return b.plan;
}

BlastPlan forSpecial(const IBoardView& board, CandyAndTargetID id, CellPos cell)
{
    if (CandyId::isVerticalLine(id)) return verticalLine(board, cell);
    if (CandyId::isHorizontalLine(id)) return horizontalLine(board, cell);
    if (CandyId::isBomb(id)) return bomb(board, cell, 1);
    return {};
}

// Kept apart from colorBomb, which only sets drawsOrientation, so building a plan uses up no
// random number.
bool drawVerticalOrientation() { return engine::Random::next() % 2 == 0; }

ColorBombPlan colorBomb(const IBoardView& board, CellPos cell, CandyAndTargetID target)
{
    ColorBombPlan plan;
    const CellInfo* bombCell = board.cellAt(cell);
    if (bombCell == nullptr) return plan;
    plan.color = CandyId::colorOf(target);
    if (plan.color == 0) return plan;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            const CellInfo* c = board.cellAt(row, col);
            const CandyAndTargetID id = board.pieceAt(row, col);
            // Differs from the builder's test: the cell must let the ray through, and breakable is
            // not asked. Golden floor depends on the bomb's cell alone and does not spread from
            // target to target.
            if (c == nullptr || id == 0 || CandyId::colorOf(id) != plan.color || !c->canPenetrate()
                || board.pieceStateAt(row, col) != PieceState::Idle)
                continue;
            ColorBombTarget t;
            t.cell = {row, col};
            t.id = id;
            t.becomes = id;
            t.laysGoldenFloor = bombCell->hasGoldenFloor() && c->bottomId != CandyId::GoldenFloor && !c->hasConveyor();
            t.lifted = t.cell != cell;
            t.hitAnimation = c->topId == 0;
            t.dieSound = CandyId::isNormalColor(id);
            // Against a line or bomb target, lines and bombs of the colour keep their id but still
            // count as converted, which gives them the chained removal time. Against a butterfly
            // they stay unconverted.
            const bool keepsSpecial = CandyId::isLine(id) || CandyId::isBomb(id);
            if (CandyId::isLine(target)) {
                t.converted = true;
                t.drawsOrientation = !keepsSpecial;
                if (!keepsSpecial) t.becomes = CandyId::verticalLineOf(plan.color);
            } else if (CandyId::isBomb(target)) {
                t.converted = true;
                if (!keepsSpecial) t.becomes = CandyId::bombOf(plan.color);
            } else if (CandyId::isButterfly(target) && (CandyId::isNormalColor(id) || CandyId::isColorChangeBall(id))) {
                t.converted = true;
                t.becomes = target;
            }
            plan.targets.push_back(t);
        }
    // An empty list skips the loop, so nothing is divided by zero.
    const double n = static_cast<double>(plan.targets.size());
    for (std::size_t i = 0; i < plan.targets.size(); ++i) {
        ColorBombTarget& t = plan.targets[i];
        const double j = static_cast<double>(i);
        t.rayAt = kColorBombRayTime - j / n;
        // The j / n parts cancel against rayAt. With 4 targets, plain ones all go at 1 + 1.1 = 2.1
        // s. Converted ones go at 1.8 + 0.25 + 0.15 x (4 - j), which is 2.65 s for the first and
        // 2.2 s for the last, so the chain runs backwards.
        t.removeAt = t.converted ? t.rayAt + kColorBombChangedWait + 1 / n + j / n + kColorBombChainStep * (n - j)
                                 : t.rayAt + kColorBombPlainWait + j / n;
    }
    return plan;
}

std::vector<EffectStart> lineAndBombWaves(CellPos centre, bool horizontalLine)
{
    std::vector<EffectStart> effects;
    if (!isValid(centre)) return effects;
    const EffectKind own = horizontalLine ? EffectKind::HorizontalLine : EffectKind::VerticalLine;
    const EffectKind other = horizontalLine ? EffectKind::VerticalLine : EffectKind::HorizontalLine;
    // Near an edge there are fewer than six: a horizontal line at (0, 4) gives rows 0 and 1, then
    // columns 3, 4 and 5.
    addLineWave(effects, own, centre, kLineAndBombFirstWave);
    addLineWave(effects, other, centre, kLineAndBombSecondWave);
    return effects;
}

CombinationPlan combination(const IBoardView& board, int code, CellPos first, CellPos second)
{
    CombinationPlan plan;
    if (code < 3 || code > 12 || !isValid(first) || !isValid(second)) return plan;
    plan.code = code;
    plan.centre = first;
    plan.startsShuffleDelay = code >= 6;
    const CandyAndTargetID a = board.pieceAt(first);
    const CandyAndTargetID b = board.pieceAt(second);
    const auto removeBoth = [&](bool goesOff) {
        plan.removals.push_back({first, goesOff, 0, 0});
        plan.removals.push_back({second, goesOff, 0, 0});
    };
    EffectStart e;
    e.centre = first;
    switch (code) {
    case 3:
    case 4: {
        const CellPos bombCell = code == 3 ? first : second;
        const CellPos other = code == 3 ? second : first;
        // The centre moves to the colour bomb, which is the second piece for code 4. Only the bomb
        // is listed for removal; the other piece's id becomes the effect's target.
        plan.centre = bombCell;
        plan.removals.push_back({bombCell, false, 0, 0});
        e.kind = EffectKind::ColorBomb;
        e.centre = bombCell;
        e.target = board.pieceAt(other);
        plan.effects.push_back(e);
        break;
    }
    case 5:
        removeBoth(false);
        // The same e is pushed twice with only its kind changed, so both lines start at once from
        // the first cell.
        e.kind = EffectKind::VerticalLine;
        plan.effects.push_back(e);
        e.kind = EffectKind::HorizontalLine;
        plan.effects.push_back(e);
        break;
    case 6: {
        removeBoth(false);
        plan.locksBoard = true;
        plan.unlocksAfterAnimation = true;
        plan.shakeAt = kLineAndBombFirstWave;
        plan.shakeDuration = kSceneShakeTime;
        // Either piece may be the line, and its orientation decides which wave comes first.
        const CandyAndTargetID line = CandyId::isLine(a) ? a : b;
        plan.effects = lineAndBombWaves(first, CandyId::isHorizontalLine(line));
        break;
    }
    case 7:
        removeBoth(false);
        plan.locksBoard = true;
        plan.unlocksAfterAnimation = true;
        plan.shakeAfterAnimation = true;
        plan.shakeDuration = kSceneShakeTime;
        e.kind = EffectKind::Bomb;
        e.radius = 2;
        e.afterAnimation = true;
        plan.effects.push_back(e);
        break;
    case 8:
        removeBoth(false);
        plan.locksBoard = true;
        plan.unlockAt = kDoubleColorBombWait;
        // shakeAt stays 0, so the shake starts at once and, at 3.0 s, outlasts the lock, which
        // ends at 2.2 s as the effect starts.
        plan.shakeDuration = kDoubleColorBombShake;
        e.kind = EffectKind::DoubleColorBomb;
        e.at = kDoubleColorBombWait;
        plan.effects.push_back(e);
        break;
    case 9:
        removeBoth(true);
        // A third removal on the second cell: its piece is placed there again after 0.1 s and goes
        // off once more.
        plan.removals.push_back({second, true, kButterflyPairDelay, b});
        break;
    default: { // 10-12: a line or bomb and a butterfly
        // If the first piece is not a butterfly, the second is taken as the carrier without a
        // test. The carried piece is removed without going off, since its effect travels as
        // carriedEffect, where anything but a line counts as 3.
        const bool firstFlies = CandyId::isButterfly(a);
        const CellPos carried = firstFlies ? second : first;
        plan.carrier = firstFlies ? first : second;
        const CandyAndTargetID special = firstFlies ? b : a;
        plan.carriedEffect = CandyId::isVerticalLine(special) ? 2 : CandyId::isHorizontalLine(special) ? 1 : 3;
        plan.removals.push_back({carried, false, 0, 0});
        plan.removals.push_back({plan.carrier, true, 0, 0});
        break;
    }
    }
    return plan;
}

} // namespace BlastAreas
