/*
 * Answers what a cell's top layer and hole flag allow: which sides carry a stick, and whether the
 * cell can move, match or be penetrated. The answers are worked out from the stored fields at each
 * call, so a change of topId or isHole takes effect at once. Box covers 110-113 and the charge
 * cover 430 block all three; sticks block none of them.
 */
#include "game/board/CellInfo.h"

namespace {

constexpr unsigned sideBit(Location side) { return 1u << static_cast<int>(side); }

constexpr unsigned kTop = sideBit(Location::Top);
constexpr unsigned kBottom = sideBit(Location::Bottom);
constexpr unsigned kLeft = sideBit(Location::Left);
constexpr unsigned kRight = sideBit(Location::Right);

// Sticks 200-214, in id order.
constexpr unsigned kStickSides[] = {
    kLeft,                   // 200
    kTop,                    // 201
    kRight,                  // 202
    kBottom,                 // 203
    kLeft | kBottom,         // 204
    kLeft | kTop,            // 205
    kTop | kRight,           // 206
    kRight | kBottom,        // 207
    kLeft | kTop | kBottom,  // 208
    kLeft | kTop | kRight,   // 209
    kTop | kRight | kBottom, // 210
    kLeft | kRight | kBottom, // 211
    kLeft | kRight,          // 212
    kTop | kBottom,          // 213
    kLeft | kTop | kRight | kBottom, // 214
};

bool isBlockingCover(CandyAndTargetID topId)
{
    return CandyId::isBoxCover(topId) || topId == CandyId::ChargeCover;
}

} // namespace

void CellInfo::initCellInfo(int boardIndex_, int row_, int col_, bool isHole_, int bottomId_, int topId_,
                            int flowDirection_, int elementId_)
{
    boardIndex = boardIndex_;
    row = row_;
    col = col_;
    isHole = isHole_;
    bottomId = bottomId_;
    topId = topId_;
    flowDirection = flowDirection_;
    elementId = elementId_;
    // These marks are wiped here, so they must be set after this call.
    isSpawn = false;
    isTreasureExit = false;
    portalFrom = nullptr;
}

unsigned CellInfo::stickSides(CandyAndTargetID id)
{
    if (!CandyId::isStick(id)) return 0;
    // The range check above keeps the index within the 15 entries; id 205 reads entry 5, left and
    // top.
    return kStickSides[id - 200];
}

bool CellInfo::isHaveStick(Location location) const
{
    const unsigned sides = stickSides(topId);
    switch (location) {
    case Location::Top:
    case Location::Bottom:
    case Location::Left:
    case Location::Right: return (sides & sideBit(location)) != 0;
    // A corner needs both of its sides: stick 205 has TopLeft, stick 201 with only the top does
    // not.
    case Location::TopLeft: return (sides & (kTop | kLeft)) == (kTop | kLeft);
    case Location::TopRight: return (sides & (kTop | kRight)) == (kTop | kRight);
    case Location::BottomLeft: return (sides & (kBottom | kLeft)) == (kBottom | kLeft);
    case Location::BottomRight: return (sides & (kBottom | kRight)) == (kBottom | kRight);
    }
    return false;
}

bool CellInfo::isMovable() const
{
    // A mask cover stops movement but not matching: isMatching does not test for topId 120.
    return !isHole && !isBlockingCover(topId) && topId != CandyId::MaskCover;
}

bool CellInfo::isMatching() const
{
    return !isHole && !isBlockingCover(topId) && topId != CandyId::AddMoves;
}

bool CellInfo::canPenetrate() const
{
    // isHole is not asked, so a hole without a blocking cover counts as penetrable.
    return !isBlockingCover(topId);
}
