/*
 * Checks the calculations behind a butterfly's flight without sprites or frames: numbers, cells
 * and a BoardGrid go in, decisions come out. The tests cover the angle to the target, the choice
 * of a numbered track, the points and times of that track, the locks taken at take-off and what an
 * arrival removes. The random generator is shared by the whole process, so a test that expects a
 * certain draw seeds it right before the call.
 */
#include "game/board/ButterflyFlight.h"

#include "game/board/BoardGrid.h"
#include "game/board/PieceFlight.h"

#include "qenCore/tools/Math.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace ButterflyFlight;
using engine::Vec2;

// Angles are in degrees, clockwise from straight up. (7, 4) lies above (4, 4) because y grows with
// the row. Two equal points give 0.
TEST(ButterflyFlight, AngleZeroUpNinetyRightMinusNinetyLeft)
{
    const Vec2 at = cellCentre(4, 4);
    EXPECT_EQ(at, Vec2(342.f, 342.f));
    EXPECT_FLOAT_EQ(flightAngle(at, cellCentre(7, 4)), 0.f);
    EXPECT_NEAR(flightAngle(at, cellCentre(4, 6)), 90.f, 1e-4);
    EXPECT_NEAR(flightAngle(at, cellCentre(4, 1)), -90.f, 1e-4);
    EXPECT_NEAR(flightAngle(at, cellCentre(1, 4)), 180.f, 1e-4) << "straight down from a zero dx is +180";
    EXPECT_FLOAT_EQ(flightAngle(at, at), 0.f);
}

// The track table for the edge columns, where no number is drawn.
struct EdgeCase {
    int col;
    int row;
    int targetRow;
    // Angle to the target in degrees, as flightAngle gives it. At 0 the rows decide: from row 2 to
    // row 5 the track is 0, from row 5 or 6 it is a curve.
    float g;
    int track;
};

// In column 8 the curves are tracks 4 and 5, which lead to lower x; in column 0 they are 1 and 2,
// which lead to higher x, so a curve turns towards the board. The limits are not mirrored: -135
// already gives 5 in column 8, while 135 still gives 1 in column 0.
const EdgeCase kEdgeColumns[] = {
    {8, 2, 5, 0.f, 0},     {8, 5, 5, 0.f, 5},      {8, 6, 5, 0.f, 5},      {8, 4, 4, 30.f, 0},
    {8, 4, 4, -45.f, 0},   {8, 4, 4, -46.f, 4},    {8, 4, 4, -134.9f, 4},  {8, 4, 4, -135.f, 5},
    {8, 4, 4, -179.f, 5},  {8, 4, 4, 180.f, 0},    {0, 2, 5, 0.f, 0},      {0, 5, 5, 0.f, 2},
    {0, 4, 4, -120.f, 0},  {0, 4, 4, 45.f, 0},     {0, 4, 4, 46.f, 1},     {0, 4, 4, 135.f, 1},
    {0, 4, 4, 136.f, 2},   {0, 4, 4, 180.f, 2},
};

TEST(ButterflyFlight, EdgeColumnsChooseTracksByAngleAlone)
{
    engine::Random::seed(3);
    const long before = engine::Random::next();
    for (const EdgeCase& c : kEdgeColumns) {
        SCOPED_TRACE("col " + std::to_string(c.col) + " g " + std::to_string(c.g));
        EXPECT_EQ(chooseTrack(c.row, c.col, c.targetRow, c.g, 3), c.track);
    }
    // The last argument is the current track. This angle matches no case in column 8, so 3 comes
    // back unchanged; an inner column answers -180 with 5 or 3.
    EXPECT_EQ(chooseTrack(4, 8, 4, -180.f, 3), 3) << "g = -180 keeps the track";
    engine::Random::seed(3);
    EXPECT_EQ(engine::Random::next(), before) << "edge columns draw nothing";
}

// Inner columns: the track when the draw r is 1, and when it is not.
struct InnerCase {
    float g;
    int whenOne;
    int otherwise;
};

// A limit belongs to the smaller angle: 45 is treated like 30 and 135 like 90, and the negative
// side follows the same pattern.
const InnerCase kInner[] = {
    {30.f, 6, 0},   {45.f, 6, 0},     {90.f, 1, 6},     {135.f, 1, 6},    {170.f, 2, 6},   {180.f, 2, 6},
    {-10.f, 3, 0},  {-45.f, 3, 0},    {-90.f, 4, 3},    {-135.f, 4, 3},   {-150.f, 5, 3},  {-180.f, 5, 3},
};

// Seeds the process-wide generator so that the next cc::Math::random(3) gives `wanted`.
void seedForDraw(int wanted)
{
    // Tries seeds upwards from 1 without an upper limit, so the wanted number must be one that
    // random(3) can give.
    for (long seed = 1;; ++seed) {
        engine::Random::seed(seed);
        if (cc::Math::random(3) == wanted) {
            // The trial draw has used up the wanted number; seeding again makes it the next one
            // once more.
            engine::Random::seed(seed);
            return;
        }
    }
}

// A draw of 1 stands apart, while 0 and 2 lead to the same track. At 90 degrees, 1 gives track 1
// and the others give track 6.
TEST(ButterflyFlight, InnerColumnsDrawOneNumberThenChoose)
{
    for (const InnerCase& c : kInner) {
        SCOPED_TRACE(c.g);
        seedForDraw(1);
        EXPECT_EQ(chooseTrack(4, 4, 4, c.g, 0), c.whenOne);
        seedForDraw(0);
        EXPECT_EQ(chooseTrack(4, 4, 4, c.g, 0), c.otherwise);
        seedForDraw(2);
        EXPECT_EQ(chooseTrack(4, 4, 4, c.g, 0), c.otherwise);
    }
    // At angle 0 the rows decide again: a target above is reached on the straight track 0, one in
    // the same row on track 2.
    EXPECT_EQ(chooseTrack(2, 4, 6, 0.f, 0), 0);
    EXPECT_EQ(chooseTrack(6, 4, 6, 0.f, 0), 2);
}

// Steps of 76, one cell, trace a diamond: tracks 1 to 3 are growing parts of the one on the right,
// 4 to 6 of its mirror image on the left. Track 0 flies straight, and 7 gives no points either.
TEST(ButterflyFlight, TrackPointsAndFlightTimes)
{
    const Vec2 p(100.f, 200.f);
    const Vec2 target(500.f, 500.f);
    EXPECT_EQ(trackPoints(0, p).size(), 0u);
    EXPECT_EQ(trackPoints(1, p), (std::vector<Vec2>{{176.f, 276.f}}));
    EXPECT_EQ(trackPoints(2, p), (std::vector<Vec2>{{176.f, 276.f}, {252.f, 200.f}}));
    EXPECT_EQ(trackPoints(3, p), (std::vector<Vec2>{{176.f, 276.f}, {252.f, 200.f}, {176.f, 124.f}}));
    EXPECT_EQ(trackPoints(4, p), (std::vector<Vec2>{{24.f, 276.f}}));
    EXPECT_EQ(trackPoints(5, p), (std::vector<Vec2>{{24.f, 276.f}, {-52.f, 200.f}}));
    EXPECT_EQ(trackPoints(6, p), (std::vector<Vec2>{{24.f, 276.f}, {-52.f, 200.f}, {24.f, 124.f}}));
    EXPECT_EQ(trackPoints(7, p).size(), 0u);

    // flightPoints puts the target after the track's points, so track 3 has 4 points and track 1
    // has 2.
    const std::vector<Vec2> three = flightPoints(3, p, target);
    ASSERT_EQ(three.size(), 4u);
    EXPECT_EQ(three.back(), target);
    // The time is the unit times the number of points: 0.5 * 4 = 2.0 s. The next two, 0.3 * 4 =
    // 1.2 s and 0.5 * 2 = 1.0 s, are raised to 1.4 s.
    EXPECT_FLOAT_EQ(curvedFlightTime(0.5f, three.size()), 2.0f);
    EXPECT_FLOAT_EQ(curvedFlightTime(0.3f, three.size()), 1.4f) << "never shorter than 1.4 s";
    EXPECT_FLOAT_EQ(curvedFlightTime(0.5f, flightPoints(1, p, target).size()), 1.4f);
    EXPECT_FLOAT_EQ(straightFlightTime(0.5f), 1.5f);
    // The size of the angle counts and not its sign: 80 keeps the 0.5 s, while -81 takes 0.65 s.
    EXPECT_FLOAT_EQ(turnTime(0.5f, 80.f), 0.5f);
    EXPECT_FLOAT_EQ(turnTime(0.5f, -81.f), 0.65f);
    EXPECT_FLOAT_EQ(refreshInterval(2.0f, 4), 0.5f);
}

// An empty cell gives no new aim, so the current point is kept. A floor or a cover alone is enough
// to aim at the cell centre.
TEST(ButterflyFlight, AimsAtTheTargetCellWhenSomethingIsThere)
{
    BoardGrid board;
    const Vec2 current(1.f, 2.f);
    EXPECT_EQ(targetPointFor(board, {2, 3}, current), current);
    board.setFloor(2, 3, 40);
    EXPECT_EQ(targetPointFor(board, {2, 3}, current), cellCentre(2, 3));
    // Clears the floor so that the cover alone has to give the answer.
    board.setFloor(2, 3, 0);
    board.setCover(2, 3, 120);
    EXPECT_EQ(targetPointFor(board, {2, 3}, current), cellCentre(2, 3));
}

TEST(ButterflyFlight, CopyFlightTimesAddUpToThreeTenths)
{
    engine::Random::seed(4);
    for (int i = 0; i < 40; ++i) {
        const float t = PieceFlight::copyFlightTime(1.2f);
        // Turns the surplus over 1.2 s into tenths; it must be a whole number from 0 to 3.
        const float steps = (t - 1.2f) / 0.1f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3);
        EXPECT_GE(t, 1.2f - 1e-6f);
        EXPECT_LE(t, 1.5f + 1e-5f);
    }
}

TEST(ButterflyFlight, RaisedUnitAndControlPointStayInTheirRanges)
{
    engine::Random::seed(11);
    for (int i = 0; i < 50; ++i) {
        const float unit = raisedFlightUnit(kFlightUnit);
        EXPECT_GE(unit, 0.51f - 1e-6f);
        EXPECT_LE(unit, 0.55f + 1e-6f);
        // The point lies at most 0.8 of the way along each axis, as a draw modulo 9 gives up to 8
        // tenths: 80 of 100 for x, and -40 of -50 for y, where the bounds change sides.
        const Vec2 c = PieceFlight::randomControlPoint({0.f, 0.f}, {100.f, -50.f});
        EXPECT_GE(c.x, 0.f);
        EXPECT_LE(c.x, 80.f + 1e-3f);
        EXPECT_LE(c.y, 0.f);
        EXPECT_GE(c.y, -40.f - 1e-3f);
    }
    // x is drawn first, then y, both from lrand48.
    engine::Random::seed(5);
    const long dx = engine::Random::next() % 9;
    const long dy = engine::Random::next() % 9;
    engine::Random::seed(5);
    const Vec2 c = PieceFlight::randomControlPoint({10.f, 10.f}, {110.f, 210.f});
    EXPECT_NEAR(c.x, 10.f + 100.f * 0.1f * static_cast<float>(dx), 1e-3);
    EXPECT_NEAR(c.y, 10.f + 200.f * 0.1f * static_cast<float>(dy), 1e-3);
}

// takeOff locks the start before it calls the chooser, so a chooser that respects the locks passes
// over that cell. If no target comes back, takeOff removes the lock itself. After a successful
// take-off the start stays locked until releaseFlightLocks frees both ends.
TEST(ButterflyFlight, TakeOffLocksAndReleasesTheStartWithoutTarget)
{
    BoardGrid board;
    board.setPiece(2, 2, 421);
    board.setFloor(2, 2, 130);
    board.setPiece(6, 6, 3);
    board.setPiece(7, 7, 30);
    ButterflyLocks locks;

    bool askedWithGold = false;
    TakeOff none = takeOff(board, {2, 2}, locks, [&](bool gold) {
        askedWithGold = gold;
        EXPECT_TRUE(locks.isLocked({2, 2})) << "the start is locked while the target is chosen";
        return std::optional<CellPos>{};
    });
    EXPECT_TRUE(askedWithGold);
    EXPECT_FALSE(none.target);
    EXPECT_TRUE(locks.cells().empty()) << "no lock is left behind";

    TakeOff some = takeOff(board, {2, 2}, locks, [&](bool) {
        // The chooser adds the target's lock itself, before it returns the cell.
        locks.add({6, 6});
        return std::optional<CellPos>(CellPos{6, 6});
    });
    ASSERT_TRUE(some.target);
    EXPECT_TRUE(some.carriesGold);
    EXPECT_TRUE(some.reservesTargetPiece);
    EXPECT_TRUE(locks.isLocked({2, 2}));
    releaseFlightLocks(locks, {2, 2}, {6, 6});
    EXPECT_TRUE(locks.cells().empty());

    // With the golden floor gone the flight carries no gold, and a treasure as target is not
    // reserved.
    board.setFloor(2, 2, 0);
    TakeOff toTreasure = takeOff(board, {2, 2}, locks, [](bool) { return std::optional<CellPos>(CellPos{7, 7}); });
    EXPECT_FALSE(toTreasure.carriesGold);
    EXPECT_FALSE(toTreasure.reservesTargetPiece);
}

// Arrivals: (gold, effect) on a cell set up by each case.
struct ArrivalCase {
    const char* name;
    CandyAndTargetID piece;
    CandyAndTargetID floor;
    CandyAndTargetID cover;
    bool carriesGold;
    bool due;
    bool removesPiece;
    bool dieSound;
    bool removesCover;
    bool removesFloor;
};

// The first layer present decides, and at most one is removed. A treasure stays and still shields
// the cover under test, and a golden floor stays as well. Gold is not marked due on a block, a
// treasure, a box cover, a belt or a floor that is golden already. The die sound belongs to plain
// pieces: the special and the block go without it.
const ArrivalCase kArrivals[] = {
    {"gold on a plain piece", 2, 0, 0, true, true, true, true, false, false},
    {"gold on a special", 52, 0, 0, true, true, true, false, false, false},
    {"gold on a block", 12, 0, 0, true, false, true, false, false, false},
    {"gold on a treasure", 30, 0, 0, true, false, false, false, false, false},
    {"gold under a stick", 2, 0, 205, true, true, true, true, false, false},
    {"gold under a box cover", 2, 0, 112, true, false, true, true, false, false},
    {"gold on a golden floor", 2, 130, 0, true, false, true, true, false, false},
    {"gold on a belt", 2, 291, 0, true, false, true, true, false, false},
    {"gold on ice", 2, 40, 0, true, true, true, true, false, false},
    {"plain piece", 2, 40, 112, false, false, true, true, false, false},
    {"treasure", 30, 0, 112, false, false, false, false, false, false},
    {"cover only", 0, 21, 112, false, false, false, false, true, false},
    {"floor only", 0, 21, 0, false, false, false, false, false, true},
    {"golden floor only", 0, 130, 0, false, false, false, false, false, false},
    {"empty cell with gold", 0, 0, 0, true, false, false, false, false, false},
};

TEST(ButterflyFlight, ArrivalRemovesPieceThenCoverThenFloor)
{
    for (const ArrivalCase& c : kArrivals) {
        SCOPED_TRACE(c.name);
        BoardGrid board;
        board.setPiece(3, 3, c.piece);
        board.setFloor(3, 3, c.floor);
        board.setCover(3, 3, c.cover);
        const Arrival a = arrival(board, {3, 3}, c.carriesGold, 0, 2);
        EXPECT_EQ(a.marksGoldenFloorDue, c.due);
        EXPECT_EQ(a.removesPiece, c.removesPiece);
        EXPECT_EQ(a.pieceDieSound, c.dieSound);
        EXPECT_EQ(a.removesCover, c.removesCover);
        EXPECT_EQ(a.removesFloor, c.removesFloor);
        EXPECT_EQ(a.specialId, 0);
    }
    BoardGrid board;
    board.setPiece(3, 3, 4);
    // A non-zero fourth argument yields a special piece, here 74 from 3 and 5; the cases above
    // pass 0 and get none.
    EXPECT_EQ(arrival(board, {3, 3}, false, 3, 5).specialId, 74);
}

} // namespace
