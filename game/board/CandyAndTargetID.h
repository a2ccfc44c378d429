#pragma once

#include <cstdint>

// The integer that names every piece, floor, cover, stick and level goal. Level files
// store it, the board's factories turn it into a piece kind, and goals compare removed
// pieces against it.
using CandyAndTargetID = int32_t;

// The cell layer an id lives in.
enum class CandyLayer {
    None,    // not a board id (goal-only ids, unknown values)
    Element, // the piece standing in the cell
    Bottom,  // floors under the piece
    Top,     // covers and sticks over the piece
};

// Named ids and the rules over id ranges. Colours are 1-6; "no colour" is 0.
struct CandyId {
    static constexpr CandyAndTargetID RandomColor = 0;
    static constexpr CandyAndTargetID WoodenBlockLast = 10;
    static constexpr CandyAndTargetID WoodenBlockFull = 13;
    static constexpr CandyAndTargetID FloorBoardLast = 20;
    static constexpr CandyAndTargetID FloorBoardFull = 22;
    static constexpr CandyAndTargetID Treasure = 30;
    static constexpr CandyAndTargetID Ice = 40;
    static constexpr CandyAndTargetID ColorBomb = 80;
    static constexpr CandyAndTargetID Rock = 90;
    static constexpr CandyAndTargetID AddMoves = 92;
    static constexpr CandyAndTargetID Crown = 100;
    static constexpr CandyAndTargetID BoxCoverLast = 110;
    static constexpr CandyAndTargetID BoxCoverFull = 113;
    static constexpr CandyAndTargetID MaskCover = 120;
    static constexpr CandyAndTargetID GoldenFloor = 130;
    // Laid during play where a golden floor is due; never in a level file.
    static constexpr CandyAndTargetID GoldenFloorDue = 131;
    static constexpr CandyAndTargetID InfectionSource = 280;
    static constexpr CandyAndTargetID Shell = 410;
    static constexpr CandyAndTargetID ChargeCover = 430;

    // Ids used only as goals (131 doubles as the golden floor due on the board).
    static constexpr CandyAndTargetID ScoreTarget = 131;
    static constexpr CandyAndTargetID VerticalLineTarget = 132;
    static constexpr CandyAndTargetID HorizontalLineTarget = 133;
    static constexpr CandyAndTargetID BombTarget = 134;
    static constexpr CandyAndTargetID AnyWalkerTarget = 306;

    static constexpr int ColorCount = 6;

    static constexpr bool inRange(CandyAndTargetID id, CandyAndTargetID first, CandyAndTargetID last)
    {
        return id >= first && id <= last;
    }

    // Plain pieces 1-6.
    static constexpr bool isNormalColor(CandyAndTargetID id) { return inRange(id, 1, 6); }
    static constexpr bool isWoodenBlock(CandyAndTargetID id) { return inRange(id, 10, 13); }
    static constexpr bool isFloorBoard(CandyAndTargetID id) { return inRange(id, 20, 22); }
    static constexpr bool isVerticalLine(CandyAndTargetID id) { return inRange(id, 50, 55); }
    static constexpr bool isHorizontalLine(CandyAndTargetID id) { return inRange(id, 60, 65); }
    static constexpr bool isLine(CandyAndTargetID id) { return isVerticalLine(id) || isHorizontalLine(id); }
    static constexpr bool isBomb(CandyAndTargetID id) { return inRange(id, 70, 75); }
    static constexpr bool isColorBomb(CandyAndTargetID id) { return id == ColorBomb; }
    // Line, bomb and colour-bomb specials.
    static constexpr bool isSpecial(CandyAndTargetID id) { return isLine(id) || isBomb(id) || isColorBomb(id); }
    static constexpr bool isBoxCover(CandyAndTargetID id) { return inRange(id, 110, 113); }
    static constexpr bool isGoldenFloor(CandyAndTargetID id) { return id == GoldenFloor || id == GoldenFloorDue; }
    static constexpr bool isColorChangeBall(CandyAndTargetID id) { return inRange(id, 190, 195); }
    static constexpr bool isStick(CandyAndTargetID id) { return inRange(id, 200, 214); }
    static constexpr bool isForwardConveyor(CandyAndTargetID id) { return inRange(id, 290, 297); }
    static constexpr bool isReverseConveyor(CandyAndTargetID id) { return inRange(id, 2900, 2903); }
    static constexpr bool isConveyor(CandyAndTargetID id) { return isForwardConveyor(id) || isReverseConveyor(id); }
    static constexpr bool isWalker(CandyAndTargetID id) { return inRange(id, 300, 305); }
    static constexpr bool isButterfly(CandyAndTargetID id) { return inRange(id, 420, 425); }

    // The colour 1-6 of an id, 0 when it has none (the colour bomb 80 included).
    static constexpr int colorOf(CandyAndTargetID id)
    {
        if (isNormalColor(id)) return id;
        if (isLine(id) || isBomb(id) || isColorChangeBall(id) || isWalker(id) || isButterfly(id))
            return 1 + id % 10;
        return 0;
    }

    // Specials and balls made from colour c (1-6).
    static constexpr CandyAndTargetID verticalLineOf(int color) { return 49 + color; }
    static constexpr CandyAndTargetID horizontalLineOf(int color) { return 59 + color; }
    static constexpr CandyAndTargetID bombOf(int color) { return 69 + color; }
    static constexpr CandyAndTargetID colorChangeBallOf(int color) { return 189 + color; }

    static constexpr CandyLayer layerOf(CandyAndTargetID id)
    {
        if (id == RandomColor || isNormalColor(id) || isWoodenBlock(id) || id == Treasure || isSpecial(id)
            || id == Rock || id == AddMoves || id == Crown || isColorChangeBall(id) || id == InfectionSource
            || isWalker(id) || id == Shell || isButterfly(id))
            return CandyLayer::Element;
        if (isFloorBoard(id) || id == Ice || isGoldenFloor(id) || isConveyor(id)) return CandyLayer::Bottom;
        if (isBoxCover(id) || id == MaskCover || isStick(id) || id == ChargeCover) return CandyLayer::Top;
        return CandyLayer::None;
    }
};
