#pragma once

#include "game/board/ButterflyTargetVec.h"
#include "game/board/IBoardView.h"

#include "engine/math/Vec2.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The rules of a butterfly's flight (ButterflyBoxSprite) that need no sprite: its track,
// the points it passes, how long it flies and what it does where it lands. The sprite runs
// the flight itself on the virtual clock.
namespace ButterflyFlight {

constexpr float kFlightUnit = 0.5f;    // seconds per flight point, also the turn time
constexpr float kMinFlightTime = 1.4f; // the shortest curved flight
constexpr int kCellSize = 76;

// Tracks: 0 straight, 1-3 curving right through one to three points, 4-6 curving left.
constexpr int kStraightTrack = 0;

// The centre of cell (row, col) in the board's space.
engine::Vec2 cellCentre(int row, int col);

// The angle from `from` to `to` in degrees, atan2(dx, dy) x 180 / 3.1415926 in single
// precision: 0 towards higher rows, 90 towards higher columns, -90 towards lower columns.
float flightAngle(engine::Vec2 from, engine::Vec2 to);

// The track for a butterfly in (row, col) whose target is in `targetRow` at angle `g`.
// In columns 1-7 a g other than 0 first draws r = cc::Math::random(3) from the
// process-wide generator; column 8 at g = -180 keeps `currentTrack`.
int chooseTrack(int row, int col, int targetRow, float g, int currentTrack);

// The points a curved track passes before the target, from position `pos` with cell size
// `d`; none for track 0 or an unknown track.
std::vector<engine::Vec2> trackPoints(int track, engine::Vec2 pos, float d = kCellSize);
// trackPoints followed by the target: the butterfly's flightPoints.
std::vector<engine::Vec2> flightPoints(int track, engine::Vec2 pos, engine::Vec2 target, float d = kCellSize);

// The flight unit of a curved flight: raised by cc::Math::random(0.01, 0.05).
float raisedFlightUnit(float unit);
// A curved flight lasts unit x points, at least kMinFlightTime.
float curvedFlightTime(float unit, std::size_t pointCount);
// The straight flight's control points come from PieceFlight::randomControlPoint.
// A straight flight's curve lasts 3 units (after the turn of one unit towards the target).
constexpr float straightFlightTime(float unit) { return 3.f * unit; }
// How often a curved flight turns towards its next point: flight time / number of points.
float refreshInterval(float flightTime, std::size_t pointCount);
// A turn towards the next point takes one unit, 1.3 units when the angle is beyond +-80.
float turnTime(float unit, float angleDegrees);

// Where the butterfly aims: the centre of the target cell when it holds a piece, a cover
// or a floor; `current` otherwise.
engine::Vec2 targetPointFor(const IBoardView& board, CellPos target, engine::Vec2 current);

// A butterfly taking off from a golden floor carries it to its target.
bool carriesGoldFrom(const CellInfo& start);
// The piece on the target cell is reserved (state 3) at take-off unless it is a treasure or
// a piece no hit takes (the infection source): those stay, idle, when the butterfly lands.
bool reservesTargetPiece(CandyAndTargetID targetPiece);

// The take-off of a butterfly from `start` (flyToTarget, steps 2-4).
struct TakeOff {
    std::optional<CellPos> target; // none: the butterfly is removed where it stands
    bool carriesGold = false;
    bool reservesTargetPiece = false; // the piece on the target is set to state 3
};
// Asks the board for a target for the butterfly at `start`: the start cell is locked,
// then `findTarget(carriesGold)` chooses (and locks) the target. Without a target the
// start lock is released again, so the cell can be chosen by later butterflies.
TakeOff takeOff(const IBoardView& board, CellPos start, ButterflyLocks& locks,
                const std::function<std::optional<CellPos>(bool carriesGold)>& findTarget);
// After the arrival: both locks of the flight are released.
void releaseFlightLocks(ButterflyLocks& locks, CellPos start, CellPos target);

// What a butterfly does to the cell it lands on (flyComplete). What no hit takes (the
// infection source, a stick, a belt) is left alone, so it never stays busy.
struct Arrival {
    bool marksGoldenFloorDue = false; // the cell's bottomId becomes 131
    bool removesPiece = false;        // through the board's removal path
    bool pieceDieSound = false;       // the removal plays the die sound (plain colours only)
    bool removesCover = false;
    bool removesFloor = false;
    CandyAndTargetID specialId = 0;   // the special set off at the target, 0 for none
};
// The arrival at `target` of a butterfly of `color` that carries gold or not and the
// effect 0-3 it was given by a swap.
Arrival arrival(const IBoardView& board, CellPos target, bool carriesGold, int carriedEffect, int color);

} // namespace ButterflyFlight
