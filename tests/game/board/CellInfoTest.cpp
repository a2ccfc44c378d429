/*
 * Checks what a CellInfo answers about itself from the values given to initCellInfo. The top id
 * decides which sides are closed and whether the piece can move, match or be penetrated; the
 * bottom id decides golden floor and conveyor; a hole rules out moving and matching. Every answer
 * comes from a single cell, without a board around it.
 */
#include "game/board/CellInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds an ordinary cell with piece 1 and no floor, so that differences between the cases come
// from the top id alone.
CellInfo cellWithTop(CandyAndTargetID topId)
{
    CellInfo cell;
    cell.initCellInfo(0, 4, 4, false, 0, topId, 0, 1);
    return cell;
}

// Closed locations per stick, as a string over Location 0-7 (top, bottom, left, right,
// top-left, top-right, bottom-left, bottom-right): 'x' closed, '.' open.
struct StickCase {
    CandyAndTargetID id;
    const char* closed;
};

// A corner closes only where two closed sides meet. Stick 205 closes top and left and so top-left
// too, while 212 (left and right) and 213 (top and bottom) close opposite sides and no corner. The
// ids 199 and 215, just outside the range, close nothing.
const StickCase kSticks[] = {
    {200, "..x....."}, {201, "x......."}, {202, "...x...."}, {203, ".x......"}, {204, ".xx...x."},
    {205, "x.x.x..."}, {206, "x..x.x.."}, {207, ".x.x...x"}, {208, "xxx.x.x."}, {209, "x.xxxx.."},
    {210, "xx.x.x.x"}, {211, ".xxx..xx"}, {212, "..xx...."}, {213, "xx......"}, {214, "xxxxxxxx"},
    {199, "........"}, {215, "........"}, {0, "........"},   {110, "........"},
};

TEST(CellInfo, SticksCloseTheirSidesAndCornersOnlyWhenBothSidesAre)
{
    for (const StickCase& c : kSticks) {
        const CellInfo cell = cellWithTop(c.id);
        std::string got;
        for (int location = 0; location < 8; ++location)
            got += cell.isHaveStick(static_cast<Location>(location)) ? 'x' : '.';
        EXPECT_EQ(got, c.closed) << "stick " << c.id;
        // Values outside the eight locations must answer false rather than match some side.
        EXPECT_FALSE(cell.isHaveStick(static_cast<Location>(8)));
        EXPECT_FALSE(cell.isHaveStick(static_cast<Location>(-1)));
    }
}

// The flags are separate answers and do not follow from one another: under 120 a piece cannot move
// but still matches, and under 92 it moves but does not match.
struct TopCase {
    CandyAndTargetID topId;
    bool movable;
    bool matching;
    bool penetrable;
    bool hasTop;
};

// A top id of -1 behaves like 0, so a negative id does not count as a top.
const TopCase kTops[] = {
    {0, true, true, true, false},     {92, true, false, true, true},    {110, false, false, false, true},
    {113, false, false, false, true}, {120, false, true, true, true},   {200, true, true, true, true},
    {214, true, true, true, true},    {430, false, false, false, true}, {-1, true, true, true, false},
};

TEST(CellInfo, PredicatesByTop)
{
    for (const TopCase& c : kTops) {
        SCOPED_TRACE(c.topId);
        const CellInfo cell = cellWithTop(c.topId);
        EXPECT_EQ(cell.isMovable(), c.movable);
        EXPECT_EQ(cell.isMatching(), c.matching);
        EXPECT_EQ(cell.canPenetrate(), c.penetrable);
        EXPECT_EQ(cell.isHaveTop(), c.hasTop);
    }
}

TEST(CellInfo, AHoleNeitherMovesNorMatches)
{
    CellInfo hole;
    hole.initCellInfo(0, 0, 0, true, 0, 0, 0, 0);
    EXPECT_FALSE(hole.isMovable());
    EXPECT_FALSE(hole.isMatching());
    // Being a hole does not block penetration, so this answer cannot be used to detect one.
    EXPECT_TRUE(hole.canPenetrate());
}

TEST(CellInfo, FloorPredicates)
{
    CellInfo cell;
    // Golden floor is just 130 and 131, but conveyors fill two separate ranges, 290 to 297 and
    // 2900 to 2903. The ids on either side of each range are included to catch a limit that is off
    // by one.
    const struct {
        CandyAndTargetID bottomId;
        bool golden;
        bool conveyor;
    } cases[] = {{0, false, false},    {129, false, false},  {130, true, false},   {131, true, false},
                 {132, false, false},  {289, false, false},  {290, false, true},   {297, false, true},
                 {298, false, false},  {2899, false, false}, {2900, false, true},  {2903, false, true},
                 {2904, false, false}, {40, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bottomId);
        cell.initCellInfo(0, 0, 0, false, c.bottomId, 0, 0, 0);
        EXPECT_EQ(cell.hasGoldenFloor(), c.golden);
        EXPECT_EQ(cell.hasConveyor(), c.conveyor);
    }
}

TEST(CellInfo, InitSetsTheFieldsAndClearsSpawnExitAndPortalEntrance)
{
    CellInfo other;
    CellInfo cell;
    // These three fields are not arguments of initCellInfo. They are given other values first, so
    // the test fails if a reused cell keeps an old spawn mark, exit mark or portal pointer.
    cell.isSpawn = true;
    cell.isTreasureExit = true;
    cell.portalFrom = &other;
    cell.initCellInfo(3, 7, 2, false, 40, 205, 203, 72);
    EXPECT_EQ(cell.boardIndex, 3);
    EXPECT_EQ(cell.row, 7);
    EXPECT_EQ(cell.col, 2);
    EXPECT_FALSE(cell.isHole);
    EXPECT_EQ(cell.bottomId, 40);
    EXPECT_EQ(cell.topId, 205);
    // The seventh argument is a flow code, and 203 there means towards the higher row. The same
    // number as a top id would be a stick closing the bottom side.
    EXPECT_EQ(cell.flowDirection, FlowDirection::TowardsHigherRow);
    EXPECT_EQ(cell.elementId, 72);
    EXPECT_FALSE(cell.isSpawn);
    EXPECT_FALSE(cell.isTreasureExit);
    EXPECT_EQ(cell.portalFrom, nullptr);
}

} // namespace
