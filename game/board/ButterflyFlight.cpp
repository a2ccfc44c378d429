/*
 * Works out a butterfly's flight with free functions that read the board but never change it.
 * takeOff locks the start cell and obtains a target; the angle to it picks a track, flightPoints
 * turns the track into waypoints, and their number sets the flight time and turning interval.
 * arrival then reports what the landing removes or marks and leaves the work to the caller. A
 * take-off that found a target must be paired with releaseFlightLocks, or its two cells stay
 * barred to later butterflies.
 */
#include "game/board/ButterflyFlight.h"

#include "game/board/PieceKindRules.h"

#include "qenCore/tools/Math.h"

#include <algorithm>
#include <cmath>

namespace ButterflyFlight {

engine::Vec2 cellCentre(int row, int col)
{
    // Columns run along x and rows along y: row 2, column 3 gives x = 3 * 76 + 38 = 266 and y =
    // 190.
    return {static_cast<float>(col * kCellSize + kCellSize / 2), static_cast<float>(row * kCellSize + kCellSize / 2)};
}

float flightAngle(engine::Vec2 from, engine::Vec2 to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return std::atan2(dx, dy) * 180.f / 3.1415926f;
}

int chooseTrack(int row, int col, int targetRow, float g, int currentTrack)
{
    // Tracks 1-3 start towards x + d and 4-6 towards x - d, so column 8 picks no new right-hand
    // curve and column 0 no left-hand one.
    if (col == 8) {
        if (g == 0.f) return row < targetRow ? 0 : 5;
        if (g >= -45.f) return 0;
        if (g > -135.f) return 4;
        if (g > -180.f) return 5;
        return currentTrack;
    }
    if (g == 0.f) return row < targetRow ? 0 : 2;
    if (col == 0) {
        if (g <= 45.f) return 0;
        if (g <= 135.f) return 1;
        return 2;
    }
    const int r = cc::Math::random(3);
    const bool first = r == 1;
    // The tests rely on the returns before them: g is not 0 here, and from the fourth test on it
    // is negative. At g = 90 a draw of 1 gives track 1 and any other draw track 6.
    if (g > 0.f && g <= 45.f) return first ? 6 : 0;
    if (g > 45.f && g <= 135.f) return first ? 1 : 6;
    if (g > 135.f) return first ? 2 : 6;
    if (g >= -45.f) return first ? 3 : 0;
    if (g >= -135.f) return first ? 4 : 3;
    return first ? 5 : 3;
}

std::vector<engine::Vec2> trackPoints(int track, engine::Vec2 pos, float d)
{
    const float x = pos.x;
    const float y = pos.y;
    switch (track) {
    case 1: return {{x + d, y + d}};
    case 2: return {{x + d, y + d}, {x + 2 * d, y}};
    case 3: return {{x + d, y + d}, {x + 2 * d, y}, {x + d, y - d}};
    case 4: return {{x - d, y + d}};
    case 5: return {{x - d, y + d}, {x - 2 * d, y}};
    case 6: return {{x - d, y + d}, {x - 2 * d, y}, {x - d, y - d}};
    default: return {};
    }
}

std::vector<engine::Vec2> flightPoints(int track, engine::Vec2 pos, engine::Vec2 target, float d)
{
    std::vector<engine::Vec2> points = trackPoints(track, pos, d);
    points.push_back(target);
    return points;
}

float raisedFlightUnit(float unit)
{
    return unit + cc::Math::random(0.01f, 0.05f);
}

float curvedFlightTime(float unit, std::size_t pointCount)
{
    // Two points at 0.5 s make 1.0 s, lifted to 1.4; four points make 2.0 s and stay.
    return std::max(unit * static_cast<float>(pointCount), kMinFlightTime);
}

float turnTime(float unit, float angleDegrees)
{
    return std::fabs(angleDegrees) > 80.f ? 1.3f * unit : unit;
}

float refreshInterval(float flightTime, std::size_t pointCount)
{
    return pointCount == 0 ? flightTime : flightTime / static_cast<float>(pointCount);
}

engine::Vec2 targetPointFor(const IBoardView& board, CellPos target, engine::Vec2 current)
{
    if (board.hasPiece(target.row, target.col) || board.coverAt(target.row, target.col) != 0
        || board.floorAt(target.row, target.col) != 0)
        return cellCentre(target.row, target.col);
    return current;
}

bool carriesGoldFrom(const CellInfo& start)
{
    return start.bottomId == CandyId::GoldenFloor;
}

namespace {

// What no hit ever takes (the infection source, sticks, belts): handed to the board's removal
// it would stay in state 3 for good and keep the board busy.
bool untouchedByHits(CandyAndTargetID id)
{
    return id == CandyId::InfectionSource || CandyId::isStick(id) || CandyId::isConveyor(id);
}

} // namespace

bool reservesTargetPiece(CandyAndTargetID targetPiece)
{
    return targetPiece != 0 && targetPiece != CandyId::Treasure && !untouchedByHits(targetPiece);
}

TakeOff takeOff(const IBoardView& board, CellPos start, ButterflyLocks& locks,
                const std::function<std::optional<CellPos>(bool carriesGold)>& findTarget)
{
    TakeOff out;
    // Locked before the search, so a choice that honours the locks cannot return the butterfly's
    // own cell.
    locks.add(start);
    const CellInfo* cell = board.cellAt(start);
    out.carriesGold = cell && carriesGoldFrom(*cell);
    if (findTarget) out.target = findTarget(out.carriesGold);
    if (!out.target) {
        locks.remove(start);
        return out;
    }
    out.reservesTargetPiece = reservesTargetPiece(board.pieceAt(*out.target));
    return out;
}

void releaseFlightLocks(ButterflyLocks& locks, CellPos start, CellPos target)
{
    locks.remove(target);
    locks.remove(start);
}

Arrival arrival(const IBoardView& board, CellPos target, bool carriesGold, int carriedEffect, int color)
{
    Arrival out;
    // Set before the cell is checked, so the special is reported even when the target has no cell.
    out.specialId = PieceKindRules::carriedSpecialId(carriedEffect, color);
    const CellInfo* cell = board.cellAt(target);
    if (!cell) return out;
    const CandyAndTargetID piece = board.pieceAt(target);
    const bool removablePiece = reservesTargetPiece(piece);

    const bool goldGoesHere = carriesGold && cell->bottomId != CandyId::GoldenFloor && !cell->hasConveyor();
    const bool openTop = cell->topId == 0 || CandyId::isStick(cell->topId);
    if (goldGoesHere && openTop && piece != 0) {
        // Gold is laid only under a piece with a colour: bomb 73 has colour 4 and marks the floor,
        // colour bomb 80 has colour 0 and does not, though both are removed.
        out.marksGoldenFloorDue = CandyId::colorOf(piece) != 0;
        out.removesPiece = removablePiece;
        out.pieceDieSound = removablePiece && CandyId::isNormalColor(piece);
        return out;
    }
    // Only the first layer found is hit: piece, then cover, then floor. A cover that no hit takes
    // still ends the chain, so the floor below it is not flagged.
    if (piece != 0) {
        out.removesPiece = removablePiece;
        out.pieceDieSound = removablePiece && CandyId::isNormalColor(piece);
    } else if (const CandyAndTargetID cover = board.coverAt(target.row, target.col); cover != 0) {
        out.removesCover = !untouchedByHits(cover);
    } else {
        const CandyAndTargetID floor = board.floorAt(target.row, target.col);
        out.removesFloor = floor != 0 && floor != CandyId::GoldenFloor && !untouchedByHits(floor);
    }
    return out;
}

} // namespace ButterflyFlight
