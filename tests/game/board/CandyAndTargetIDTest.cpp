/*
 * Pins down how an id's number alone decides its board layer, its colour and whether it is a line,
 * a bomb or a special. A table checks the edges of the ranges and the gaps between them; a second
 * test goes the other way, making ids from a colour and reading that colour back.
 */
#include "game/board/CandyAndTargetID.h"

#include <gtest/gtest.h>

namespace {

// One id with the answers expected from the CandyId functions. Colours run from 1 to 6 and 0 means
// no colour. Within a coloured range the colour is the offset plus one, so 52 gives 52 - 50 + 1 =
// 3.
struct IdCase {
    CandyAndTargetID id;
    CandyLayer layer;
    int color;
    bool line;
    bool bomb;
    // Not simply line or bomb: 80 is special with neither flag and no colour, while 190 to 195
    // have a colour and are not special.
    bool special;
};

constexpr CandyLayer E = CandyLayer::Element;
constexpr CandyLayer B = CandyLayer::Bottom;
constexpr CandyLayer T = CandyLayer::Top;
// Expected for ids that fall in no range, such as 7, 56 or -1. The id 0 is not one of them; it
// still counts as Element.
constexpr CandyLayer N = CandyLayer::None;

// Range ends and a middle value of every range, and the neighbours just outside.
const IdCase kIds[] = {
    {0, E, 0, false, false, false},    {1, E, 1, false, false, false},    {6, E, 6, false, false, false},
    {7, N, 0, false, false, false},    {9, N, 0, false, false, false},    {10, E, 0, false, false, false},
    {13, E, 0, false, false, false},   {14, N, 0, false, false, false},   {20, B, 0, false, false, false},
    {22, B, 0, false, false, false},   {23, N, 0, false, false, false},   {30, E, 0, false, false, false},
    {40, B, 0, false, false, false},   {49, N, 0, false, false, false},   {50, E, 1, true, false, true},
    {52, E, 3, true, false, true},     {55, E, 6, true, false, true},     {56, N, 0, false, false, false},
    {60, E, 1, true, false, true},     {65, E, 6, true, false, true},     {70, E, 1, false, true, true},
    {75, E, 6, false, true, true},     {76, N, 0, false, false, false},   {80, E, 0, false, false, true},
    {90, E, 0, false, false, false},   {92, E, 0, false, false, false},   {100, E, 0, false, false, false},
    {110, T, 0, false, false, false},  {113, T, 0, false, false, false},  {120, T, 0, false, false, false},
    {130, B, 0, false, false, false},  {131, B, 0, false, false, false},  {132, N, 0, false, false, false},
    {190, E, 1, false, false, false},  {195, E, 6, false, false, false},  {196, N, 0, false, false, false},
    {200, T, 0, false, false, false},  {214, T, 0, false, false, false},  {215, N, 0, false, false, false},
    {280, E, 0, false, false, false},  {290, B, 0, false, false, false},  {297, B, 0, false, false, false},
    {298, N, 0, false, false, false},  {2900, B, 0, false, false, false}, {2903, B, 0, false, false, false},
    {2904, N, 0, false, false, false}, {300, E, 1, false, false, false},  {305, E, 6, false, false, false},
    {306, N, 0, false, false, false},  {410, E, 0, false, false, false},  {420, E, 1, false, false, false},
    {425, E, 6, false, false, false},  {426, N, 0, false, false, false},  {430, T, 0, false, false, false},
    {-1, N, 0, false, false, false},
};

// The table mixes ranges of different lengths, so a changed limit shows up at its neighbour: 22 is
// a Bottom id but 23 is in no layer, and 2903 is Bottom but 2904 is not. The trace names the id
// that failed.
TEST(CandyAndTargetID, LayerColourAndSpecialRanges)
{
    for (const IdCase& c : kIds) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CandyId::layerOf(c.id), c.layer);
        EXPECT_EQ(CandyId::colorOf(c.id), c.color);
        EXPECT_EQ(CandyId::isLine(c.id), c.line);
        EXPECT_EQ(CandyId::isBomb(c.id), c.bomb);
        EXPECT_EQ(CandyId::isSpecial(c.id), c.special);
    }
}

// Each maker function must land in the range that its matching predicate accepts, and colorOf must
// undo it for all the colours.
TEST(CandyAndTargetID, SpecialsMadeFromAColourHaveThatColour)
{
    // Starts at 1 because colour 0 stands for no colour and has no special of its own.
    for (int color = 1; color <= CandyId::ColorCount; ++color) {
        SCOPED_TRACE(color);
        EXPECT_TRUE(CandyId::isVerticalLine(CandyId::verticalLineOf(color)));
        EXPECT_TRUE(CandyId::isHorizontalLine(CandyId::horizontalLineOf(color)));
        EXPECT_TRUE(CandyId::isBomb(CandyId::bombOf(color)));
        EXPECT_TRUE(CandyId::isColorChangeBall(CandyId::colorChangeBallOf(color)));
        for (CandyAndTargetID made : {CandyId::verticalLineOf(color), CandyId::horizontalLineOf(color),
                                      CandyId::bombOf(color), CandyId::colorChangeBallOf(color)})
            EXPECT_EQ(CandyId::colorOf(made), color);
    }
    // The loop above would still pass if a range and the functions reading it moved together, so
    // the numbers themselves are fixed here. Colour 3 is the third id from 50, 60, 70 and 190.
    EXPECT_EQ(CandyId::verticalLineOf(3), 52);
    EXPECT_EQ(CandyId::horizontalLineOf(3), 62);
    EXPECT_EQ(CandyId::bombOf(3), 72);
    EXPECT_EQ(CandyId::colorChangeBallOf(3), 192);
}

} // namespace
