/*
 * Holds the rules of each piece kind as functions without state: ids are sorted into kinds, and
 * kinds into board answers, class names and hit results. hit() is the centre; it takes a snapshot
 * of the piece and its cell, classifies the id with kindOf and returns a HitOutcome for the caller
 * to play out. The order of its checks matters, because the charging cover, walkers and kinds that
 * disregard a running destroy are settled before repeated hits are dropped. The goal functions at
 * the end decide separately how a destroyed piece relates to the level's goals.
 */
#include "game/board/PieceKindRules.h"

namespace PieceKindRules {

namespace {

constexpr const char* kWoodBreakSound = "sounds/battle_wood_break.mp3";
constexpr const char* kTreasureLandSound = "sounds/battle_treasure_land.mp3";
constexpr const char* kCrownSound = "sounds/battle_treasure_get_box.mp3";

// Kinds whose destroy keeps the common charging-cover redirect: all but the cover itself
// and the conveyors, which are never destroyed.
bool redirectsUnderChargeCover(PieceKind kind)
{
    // None is left out as well, so an id without a kind still gets the base removal in hit() even
    // when a charging cover lies over its cell.
    return kind != PieceKind::ChargeCover && kind != PieceKind::Conveyor && kind != PieceKind::None;
}

HitOutcome removal()
{
    HitOutcome out;
    out.action = HitAction::Remove;
    return out;
}

// A layered kind: one layer down while above `lastLayer`, removed at it; `field` follows.
HitOutcome layeredHit(CandyAndTargetID id, CandyAndTargetID lastLayer, CellField field)
{
    HitOutcome out;
    out.field = field;
    // Layers count downwards to lastLayer. With lastLayer + 2, the first hit gives lastLayer + 1,
    // the second gives lastLayer, and the third removes the piece.
    if (id > lastLayer) {
        out.action = HitAction::LoseLayer;
        out.newId = id - 1;
        // The cell field has to follow the sprite's new id; a kind that writes no field leaves the
        // value at 0.
        out.fieldValue = field == CellField::None ? 0 : id - 1;
    } else {
        out.action = HitAction::Remove;
        // With a field set, the 0 clears that field of the cell along with the piece.
        out.fieldValue = 0;
    }
    return out;
}

// Shared by plain colours, specials and walkers that are really destroyed. Lines and bombs give up
// the random death variant, while colour bombs and colour change balls keep it. A bomb shakes and
// ripples only if the death effect is to be shown.
HitOutcome colorPieceHit(PieceKind kind, const HitContext& c)
{
    HitOutcome out = removal();
    out.scorePopup = true;
    out.damagesNeighbours = true;
    if (kind == PieceKind::VerticalLine || kind == PieceKind::HorizontalLine || kind == PieceKind::Bomb)
        out.randomDeathVariant = false;
    if (kind == PieceKind::Bomb) out.shakesAndRipples = c.showDeathEffect;
    return out;
}

} // namespace

// Range tests come first and single ids after them. An id matched by neither ends as None, which
// hit() treats as a plain removal and className() as an empty name.
PieceKind kindOf(CandyAndTargetID id)
{
    using C = CandyId;
    if (id == C::RandomColor || C::isNormalColor(id)) return PieceKind::Color;
    if (C::isVerticalLine(id)) return PieceKind::VerticalLine;
    if (C::isHorizontalLine(id)) return PieceKind::HorizontalLine;
    if (C::isBomb(id)) return PieceKind::Bomb;
    if (C::isColorBomb(id)) return PieceKind::ColorBomb;
    if (C::isColorChangeBall(id)) return PieceKind::ColorChangeBall;
    if (C::isWoodenBlock(id)) return PieceKind::Block;
    if (C::isFloorBoard(id)) return PieceKind::FloorBoard;
    if (C::isStick(id)) return PieceKind::Stick;
    if (C::isBoxCover(id)) return PieceKind::BoxCover;
    if (C::isConveyor(id)) return PieceKind::Conveyor;
    if (C::isWalker(id)) return PieceKind::Walker;
    if (C::isButterfly(id)) return PieceKind::Butterfly;
    switch (id) {
    case C::Treasure: return PieceKind::Treasure;
    case C::Ice: return PieceKind::Ice;
    case C::Rock: return PieceKind::Rock;
    case C::AddMoves: return PieceKind::AddMoves;
    case C::Crown: return PieceKind::Crown;
    case C::MaskCover: return PieceKind::Mask;
    case C::GoldenFloor: return PieceKind::GoldenFloor;
    case C::InfectionSource: return PieceKind::InfectionSource;
    case C::Shell: return PieceKind::Shell;
    case C::ChargeCover: return PieceKind::ChargeCover;
    default: return PieceKind::None;
    }
}

// The braces follow the field order of KindAnswers: movable, breakable, dropable, destroyable. A
// treasure, for example, is {true, false, true, true}: it can fall and be swapped, but line and
// bomb blasts leave it in place.
KindAnswers answersOf(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Color:
    case PieceKind::VerticalLine:
    case PieceKind::HorizontalLine:
    case PieceKind::Bomb:
    case PieceKind::ColorBomb:
    case PieceKind::ColorChangeBall:
    case PieceKind::Shell:
    case PieceKind::Walker:
    case PieceKind::Butterfly: return {true, true, true, true};
    case PieceKind::Treasure: return {true, false, true, true};
    case PieceKind::Block:
    case PieceKind::Rock:
    case PieceKind::AddMoves:
    case PieceKind::Crown: return {false, true, true, true};
    case PieceKind::FloorBoard:
    case PieceKind::Ice:
    case PieceKind::BoxCover:
    case PieceKind::Mask:
    case PieceKind::GoldenFloor:
    case PieceKind::Stick:
    case PieceKind::ChargeCover: return {false, false, true, true};
    case PieceKind::InfectionSource: return {false, false, false, false};
    case PieceKind::Conveyor: return {false, false, true, false};
    // Leaves the switch for the base answers below, which match those of the floor and cover
    // kinds.
    case PieceKind::None: break;
    }
    // The base sprite's answers.
    return {false, false, true, true};
}

const char* className(CandyAndTargetID id)
{
    switch (kindOf(id)) {
    case PieceKind::Color: return "ColorBoxSprite";
    case PieceKind::VerticalLine: return "VerticalBoxSprite";
    case PieceKind::HorizontalLine: return "HorizontalBoxSprite";
    case PieceKind::Bomb: return "BombBoxSprite";
    case PieceKind::ColorBomb: return "FiveBoxSprite";
    case PieceKind::ColorChangeBall: return "ChanegColorBallSprite";
    case PieceKind::Block: return "BlockBoxSprite";
    case PieceKind::FloorBoard: return "BoardBoxSprite";
    case PieceKind::Treasure: return "TreasureBoxSprite";
    case PieceKind::Ice: return "IceBoxSprite";
    case PieceKind::Rock: return "RockBoxSprite";
    case PieceKind::AddMoves: return "AddMovesSprite";
    case PieceKind::Crown: return "CrownBoxSprite";
    case PieceKind::BoxCover: return "TBoxBoxSprite";
    case PieceKind::Mask: return "MaskBoxSprite";
    case PieceKind::GoldenFloor: return "GoldenFloorBoxSprite";
    case PieceKind::Stick: return "NoExchangeStickSprite";
    case PieceKind::InfectionSource: return "InfectionBlockBoxSprite";
    case PieceKind::Shell: return "ShellObstacleSprite";
    case PieceKind::ChargeCover: return "ChargeBoxSprite";
    case PieceKind::Walker: return "ElfBoxSprite";
    case PieceKind::Butterfly: return "ButterflyBoxSprite";
    // Conveyors share one kind but have a class per id, so they go on to the second switch. Its
    // default serves the one conveyor id not listed there, 2903.
    case PieceKind::Conveyor: break;
    case PieceKind::None: return "";
    }
    switch (id) {
    case 290: return "ConvoyerBoxSpriteCR";
    case 291: return "ConvoyerBoxSpriteR";
    case 292: return "ConvoyerBoxSpriteCD";
    case 293: return "ConvoyerBoxSpriteD";
    case 294: return "ConvoyerBoxSpriteCL";
    case 295: return "ConvoyerBoxSpriteL";
    case 296: return "ConvoyerBoxSpriteCU";
    case 297: return "ConvoyerBoxSpriteU";
    case 2900: return "ConvoyerBoxSpriteAgainstD";
    case 2901: return "ConvoyerBoxSpriteAgainstR";
    case 2902: return "ConvoyerBoxSpriteAgainstU";
    default: return "ConvoyerBoxSpriteAgainstL";
    }
}

// Not interchangeable with the answers in answersOf: the shell gives the same four answers as
// these kinds but is not a colour kind.
bool isColorKind(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Color:
    case PieceKind::VerticalLine:
    case PieceKind::HorizontalLine:
    case PieceKind::Bomb:
    case PieceKind::ColorBomb:
    case PieceKind::ColorChangeBall:
    case PieceKind::Walker:
    case PieceKind::Butterfly: return true;
    default: return false;
    }
}

// Decides a hit in stages, and the first stage that applies returns. A new kind has to be placed
// by whether it may be redirected and whether a second hit during its destroy should count; one
// that is not handled at all ends as a plain removal.
HitOutcome hit(const HitContext& c)
{
    const PieceKind kind = kindOf(c.id);
    // Comes before the `destroying` test and the walker branch, so a covered piece passes the hit
    // on even while it is being destroyed, and a covered walker does not record its cell.
    if (c.cellTopId == CandyId::ChargeCover && redirectsUnderChargeCover(kind)) {
        HitOutcome out;
        out.action = HitAction::RedirectToCover;
        return out;
    }
    if (kind == PieceKind::Walker) {
        // The creation cell is handed over before the plain destroy looks at `destroying`.
        HitOutcome out = c.destroying ? HitOutcome{} : colorPieceHit(kind, c);
        out.randomDeathVariant = false;
        out.recordsWalkerCell = true;
        return out;
    }
    // These kinds get the same answer whether or not a destroy has started, so they are settled
    // before the `destroying` test. A charging cover can thus take further hits.
    switch (kind) {
    case PieceKind::Stick:
    case PieceKind::InfectionSource:
    case PieceKind::Conveyor: return {};
    case PieceKind::ChargeCover: {
        HitOutcome out;
        out.action = HitAction::Charge;
        return out;
    }
    case PieceKind::GoldenFloor:
    case PieceKind::None: return removal(); // the base destroy flow
    default: break;
    }
    // From here on, a repeated hit during the destroy does nothing; without this, one piece could
    // lose a second layer or credit its score and neighbour damage twice.
    if (c.destroying) return {};
    switch (kind) {
    case PieceKind::Color:
    case PieceKind::VerticalLine:
    case PieceKind::HorizontalLine:
    case PieceKind::Bomb:
    case PieceKind::ColorBomb:
    case PieceKind::ColorChangeBall: return colorPieceHit(kind, c);
    case PieceKind::Butterfly: {
        // Once the level is over, a butterfly goes without a flight, a score popup or neighbour
        // damage.
        if (c.levelOver) return removal();
        HitOutcome out;
        out.action = HitAction::TakeOff;
        // Neighbour damage belongs to the take-off, and no score popup is set for it.
        out.damagesNeighbours = true;
        return out;
    }
    case PieceKind::Block: {
        HitOutcome out = layeredHit(c.id, CandyId::WoodenBlockLast, CellField::None);
        out.sound = kWoodBreakSound;
        return out;
    }
    case PieceKind::FloorBoard: {
        HitOutcome out = layeredHit(c.id, CandyId::FloorBoardLast, CellField::Bottom);
        out.sound = kWoodBreakSound;
        return out;
    }
    case PieceKind::BoxCover: {
        HitOutcome out = layeredHit(c.id, CandyId::BoxCoverLast, CellField::Top);
        // Depends on the action chosen by layeredHit: a cover that only loses a layer leaves a
        // crown beneath it alone.
        out.removesCrownBeneath = out.action == HitAction::Remove;
        return out;
    }
    case PieceKind::Treasure: {
        // A treasure can't be destroyed where it lies; a hit counts only on a cell that collects
        // treasures.
        if (!c.isTreasureExit) return {};
        HitOutcome out = removal();
        out.sound = kTreasureLandSound;
        out.resetsSwapCount = true;
        return out;
    }
    default: break;
    }
    HitOutcome out = removal();
    switch (kind) {
    case PieceKind::Ice:
        // fieldValue stays 0 from removal(), so this clears the cell's bottom field; the mask
        // below clears the top field the same way.
        out.field = CellField::Bottom;
        out.breaksIce = true;
        break;
    case PieceKind::Rock: out.breaksRock = true; break;
    // After the level is over the piece is still removed but grants no moves.
    case PieceKind::AddMoves: out.addsMoves = !c.levelOver; break;
    case PieceKind::Crown: out.sound = kCrownSound; break;
    case PieceKind::Mask: out.field = CellField::Top; break;
    default: break; // the shell: the base flow
    }
    return out;
}

engine::Color3B scoreColorOf(CandyAndTargetID id)
{
    switch (CandyId::colorOf(id)) {
    case 1: return {236, 51, 45};
    case 2: return {248, 154, 56};
    case 3: return {247, 232, 53};
    case 4: return {54, 187, 181};
    case 5: return {46, 167, 203};
    case 6: return {176, 111, 191};
    default: return {231, 56, 56};
    }
}

CandyAndTargetID carriedSpecialId(int carriedEffect, int color)
{
    switch (carriedEffect) {
    case 1: return CandyId::horizontalLineOf(color);
    case 2: return CandyId::verticalLineOf(color);
    case 3: return CandyId::bombOf(color);
    default: return 0;
    }
}

bool isGoalFeedbackSoundOnly(const std::vector<LevelTarget>& targets, CandyAndTargetID type)
{
    for (const LevelTarget& t : targets) {
        // A goal that is already met no longer counts, so the same piece can answer true early in
        // a level and false later.
        if (t.isMet()) continue;
        // Narrower than goalCountingId: an open BombTarget goal counts a bomb there but gives
        // false here, as does a plain colour goal for a special of that colour.
        if (t.id == type || (t.id == CandyId::AnyWalkerTarget && CandyId::isWalker(type))) return true;
    }
    return false;
}

CandyAndTargetID goalCountingId(CandyAndTargetID goalId, CandyAndTargetID type)
{
    // Tested first, so the score goal gives 0 even if the type were equal to it.
    if (goalId == CandyId::ScoreTarget) return 0;
    // Returns the goal's id and not the piece's, so specials count under their plain colour: for
    // goal 3, a bomb whose colorOf is 3 gives 3, not the bomb's own id.
    if (CandyId::isNormalColor(goalId) && CandyId::colorOf(type) == goalId) return goalId;
    const bool qualifies = goalId == type || (goalId == CandyId::AnyWalkerTarget && CandyId::isWalker(type))
                           || (goalId == CandyId::HorizontalLineTarget && CandyId::isHorizontalLine(type))
                           || (goalId == CandyId::VerticalLineTarget && CandyId::isVerticalLine(type))
                           || (goalId == CandyId::BombTarget && CandyId::isBomb(type));
    // The group goals return the piece's own id, so a walker 302 under AnyWalkerTarget gives 302.
    // Since 0 means not taken, a type of 0 can't be reported as counted.
    return qualifies ? type : 0;
}

} // namespace PieceKindRules
