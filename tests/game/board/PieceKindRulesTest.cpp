/*
 * Table-driven checks of the rules that turn a board id into a kind, a class name, four yes/no
 * answers, a hit decision, a score colour and a goal match. No board or sprite is built: a test
 * passes an id, or a HitContext holding the state of the cell and piece, and reads the HitOutcome
 * field by field. Most tables hold one row per case and one loop walks them, so a new id is
 * covered by adding a row. The outcome only describes what should happen; nothing here applies it.
 */
#include "game/board/PieceKindRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace PieceKindRules;

// Every board id with its class, layer and answers: M movable, B breakable, D a walker may
// push it, H a hammer may target it.
struct KindCase {
    CandyAndTargetID id;
    const char* className;
    CandyLayer layer;
    // The characters must stand in the order in which mbdhOf writes the flags. A mismatch then
    // prints as two short strings: "0111" against "1111" means that only movable differs.
    const char* mbdh;
};

// Ids of one range share a class, as 10 and 13 do. The conveyor ids are the exception: each
// direction has a class name of its own, from 290 to 297 and again from 2900 to 2903.
const KindCase kKinds[] = {
    {1, "ColorBoxSprite", CandyLayer::Element, "1111"},
    {6, "ColorBoxSprite", CandyLayer::Element, "1111"},
    {50, "VerticalBoxSprite", CandyLayer::Element, "1111"},
    {65, "HorizontalBoxSprite", CandyLayer::Element, "1111"},
    {72, "BombBoxSprite", CandyLayer::Element, "1111"},
    {80, "FiveBoxSprite", CandyLayer::Element, "1111"},
    {193, "ChanegColorBallSprite", CandyLayer::Element, "1111"},
    {10, "BlockBoxSprite", CandyLayer::Element, "0111"},
    {13, "BlockBoxSprite", CandyLayer::Element, "0111"},
    {21, "BoardBoxSprite", CandyLayer::Bottom, "0011"},
    {30, "TreasureBoxSprite", CandyLayer::Element, "1011"},
    {40, "IceBoxSprite", CandyLayer::Bottom, "0011"},
    {90, "RockBoxSprite", CandyLayer::Element, "0111"},
    {92, "AddMovesSprite", CandyLayer::Element, "0111"},
    {100, "CrownBoxSprite", CandyLayer::Element, "0111"},
    {112, "TBoxBoxSprite", CandyLayer::Top, "0011"},
    {120, "MaskBoxSprite", CandyLayer::Top, "0011"},
    {130, "GoldenFloorBoxSprite", CandyLayer::Bottom, "0011"},
    {207, "NoExchangeStickSprite", CandyLayer::Top, "0011"},
    {280, "InfectionBlockBoxSprite", CandyLayer::Element, "0000"},
    {410, "ShellObstacleSprite", CandyLayer::Element, "1111"},
    {430, "ChargeBoxSprite", CandyLayer::Top, "0011"},
    {302, "ElfBoxSprite", CandyLayer::Element, "1111"},
    {425, "ButterflyBoxSprite", CandyLayer::Element, "1111"},
    {290, "ConvoyerBoxSpriteCR", CandyLayer::Bottom, "0010"},
    {291, "ConvoyerBoxSpriteR", CandyLayer::Bottom, "0010"},
    {292, "ConvoyerBoxSpriteCD", CandyLayer::Bottom, "0010"},
    {293, "ConvoyerBoxSpriteD", CandyLayer::Bottom, "0010"},
    {294, "ConvoyerBoxSpriteCL", CandyLayer::Bottom, "0010"},
    {295, "ConvoyerBoxSpriteL", CandyLayer::Bottom, "0010"},
    {296, "ConvoyerBoxSpriteCU", CandyLayer::Bottom, "0010"},
    {297, "ConvoyerBoxSpriteU", CandyLayer::Bottom, "0010"},
    {2900, "ConvoyerBoxSpriteAgainstD", CandyLayer::Bottom, "0010"},
    {2901, "ConvoyerBoxSpriteAgainstR", CandyLayer::Bottom, "0010"},
    {2902, "ConvoyerBoxSpriteAgainstU", CandyLayer::Bottom, "0010"},
    {2903, "ConvoyerBoxSpriteAgainstL", CandyLayer::Bottom, "0010"},
};

// Turns the answers into the text form of the table. Id 90 cannot move but answers yes to the
// rest, so false, true, true, true gives "0111".
std::string mbdhOf(const KindAnswers& a)
{
    std::string s;
    for (bool b : {a.movable, a.breakable, a.dropable, a.destroyable}) s += b ? '1' : '0';
    return s;
}

TEST(PieceKindRules, EveryBoardIdHasItsClassLayerAndAnswers)
{
    for (const KindCase& c : kKinds) {
        // The rows share the same assertions, so without the trace a failure would not tell which
        // id broke.
        SCOPED_TRACE(c.id);
        EXPECT_STREQ(className(c.id), c.className);
        EXPECT_EQ(CandyId::layerOf(c.id), c.layer);
        EXPECT_EQ(mbdhOf(answersOf(c.id)), c.mbdh);
    }
}

TEST(PieceKindRules, IdsWithoutSpriteHaveNoKind)
{
    // Several of these sit just past a range: 14 after block 13, 298 after conveyor 297, 2904
    // after 2903. Others, such as 132 and 306, are goal ids in kGoals and name a group of pieces,
    // not a piece.
    for (CandyAndTargetID id : {131, 132, 306, 5000, -1, 14, 56, 196, 215, 298, 2904}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(kindOf(id), PieceKind::None);
        // An id without a kind must give an empty string and not null: EXPECT_STREQ treats the two
        // as different.
        EXPECT_STREQ(className(id), "");
    }
    EXPECT_EQ(kindOf(0), PieceKind::Color) << "a random colour becomes a plain piece";
}

// Hits a piece whose context is otherwise at its defaults. A top of 0 means no cover in the cell;
// tests that need another state, such as destroying or levelOver, fill a HitContext themselves.
HitOutcome hitOn(CandyAndTargetID id, CandyAndTargetID top = 0)
{
    HitContext c;
    c.id = id;
    c.cellTopId = top;
    return hit(c);
}

// Layered kinds keep their sprite and step down one id; the last layer goes and its cell
// field with it.
struct LayerCase {
    CandyAndTargetID id;
    HitAction action;
    // The id after the hit, or 0 when the last layer is gone.
    CandyAndTargetID newId;
    // None for blocks, which lie in the element layer; floors and covers name the cell id that has
    // to follow the sprite.
    CellField field;
    CandyAndTargetID fieldValue;
};

// Three families count down to a last id ending in 0. Floor 22 becomes 21 and then 20, with the
// same number going to the bottom field; the hit on 20 removes it and sets the field to 0.
const LayerCase kLayers[] = {
    {13, HitAction::LoseLayer, 12, CellField::None, 0},   {11, HitAction::LoseLayer, 10, CellField::None, 0},
    {10, HitAction::Remove, 0, CellField::None, 0},       {22, HitAction::LoseLayer, 21, CellField::Bottom, 21},
    {21, HitAction::LoseLayer, 20, CellField::Bottom, 20}, {20, HitAction::Remove, 0, CellField::Bottom, 0},
    {113, HitAction::LoseLayer, 112, CellField::Top, 112}, {111, HitAction::LoseLayer, 110, CellField::Top, 110},
    {110, HitAction::Remove, 0, CellField::Top, 0},
};

TEST(PieceKindRules, LayeredKindsLoseOneLayerPerHit)
{
    for (const LayerCase& c : kLayers) {
        SCOPED_TRACE(c.id);
        const HitOutcome out = hitOn(c.id);
        EXPECT_EQ(out.action, c.action);
        EXPECT_EQ(out.newId, c.newId);
        EXPECT_EQ(out.field, c.field);
        EXPECT_EQ(out.fieldValue, c.fieldValue);
    }
    // The crown goes along with the last cover layer, not with an earlier one: 110 reports it and
    // 111 does not.
    EXPECT_TRUE(hitOn(110).removesCrownBeneath);
    EXPECT_FALSE(hitOn(111).removesCrownBeneath);
    EXPECT_STREQ(hitOn(12).sound, "sounds/battle_wood_break.mp3");
    EXPECT_STREQ(hitOn(20).sound, "sounds/battle_wood_break.mp3");
}

TEST(PieceKindRules, BlockHitTwiceFromTwelveStaysAtTenThenGoes)
{
    CandyAndTargetID id = 12;
    for (int i = 0; i < 2; ++i) {
        const HitOutcome out = hitOn(id);
        // Stops at the first wrong action, so that the 0 a removal returns is not fed into the
        // next hit as an id. The ids run 12, 11, 10.
        ASSERT_EQ(out.action, HitAction::LoseLayer);
        id = out.newId;
    }
    EXPECT_EQ(id, 10);
    EXPECT_EQ(hitOn(id).action, HitAction::Remove);
}

// One row per kind: the decision of a hit on an ordinary cell.
struct HitCase {
    CandyAndTargetID id;
    HitAction action;
    CellField field;
    // Null means that the hit itself names no sound.
    const char* sound;
    bool damagesNeighbours;
    bool randomDeathVariant;
};

// Floors differ here: 40 clears the bottom field when it goes, while 130 is removed without naming
// a field. Treasure 30 is ignored because the default context is not an exit cell. The line
// pieces, the bomb and the walker are the rows without a random death variant.
const HitCase kHits[] = {
    {3, HitAction::Remove, CellField::None, nullptr, true, true},
    {51, HitAction::Remove, CellField::None, nullptr, true, false},
    {62, HitAction::Remove, CellField::None, nullptr, true, false},
    {70, HitAction::Remove, CellField::None, nullptr, true, false},
    {80, HitAction::Remove, CellField::None, nullptr, true, true},
    {190, HitAction::Remove, CellField::None, nullptr, true, true},
    {301, HitAction::Remove, CellField::None, nullptr, true, false},
    {421, HitAction::TakeOff, CellField::None, nullptr, true, true},
    {30, HitAction::Ignore, CellField::None, nullptr, false, true},
    {40, HitAction::Remove, CellField::Bottom, nullptr, false, true},
    {90, HitAction::Remove, CellField::None, nullptr, false, true},
    {92, HitAction::Remove, CellField::None, nullptr, false, true},
    {100, HitAction::Remove, CellField::None, "sounds/battle_treasure_get_box.mp3", false, true},
    {120, HitAction::Remove, CellField::Top, nullptr, false, true},
    {130, HitAction::Remove, CellField::None, nullptr, false, true},
    {205, HitAction::Ignore, CellField::None, nullptr, false, true},
    {280, HitAction::Ignore, CellField::None, nullptr, false, true},
    {410, HitAction::Remove, CellField::None, nullptr, false, true},
    {430, HitAction::Charge, CellField::None, nullptr, false, true},
    {291, HitAction::Ignore, CellField::None, nullptr, false, true},
};

TEST(PieceKindRules, EachKindReactsToAHitByItsOwnRule)
{
    for (const HitCase& c : kHits) {
        SCOPED_TRACE(c.id);
        const HitOutcome out = hitOn(c.id);
        EXPECT_EQ(out.action, c.action);
        EXPECT_EQ(out.field, c.field);
        // Rows that name a field are all removals, so the value to write into the cell is 0.
        if (out.field != CellField::None) {
            EXPECT_EQ(out.fieldValue, 0);
        }
        // A std::string cannot be built from a null pointer, so a missing sound becomes an empty
        // one. The comparison is then by text and not by address.
        EXPECT_EQ(out.sound ? std::string(out.sound) : std::string(), c.sound ? std::string(c.sound) : std::string());
        EXPECT_EQ(out.damagesNeighbours, c.damagesNeighbours);
        EXPECT_EQ(out.randomDeathVariant, c.randomDeathVariant);
        // The popup follows from other columns and needs none of its own. Piece 3 meets all three
        // conditions; 421 fails because it takes off instead of being removed, and 410 because it
        // leaves its neighbours alone.
        EXPECT_EQ(out.scorePopup, CandyId::layerOf(c.id) == CandyLayer::Element && c.damagesNeighbours
                                      && c.action == HitAction::Remove);
    }
    EXPECT_TRUE(hitOn(40).breaksIce);
    EXPECT_TRUE(hitOn(90).breaksRock);
    EXPECT_TRUE(hitOn(92).addsMoves);
    EXPECT_TRUE(hitOn(72).shakesAndRipples);
    EXPECT_TRUE(hitOn(303).recordsWalkerCell);
}

TEST(PieceKindRules, UnderAChargingCoverTheCoverTakesTheHit)
{
    // Ids 30 and 280 ignore a plain hit in kHits, yet here they pass it on too. The cover is
    // therefore looked at before the rule of the kind beneath.
    for (CandyAndTargetID id : {1, 55, 70, 80, 191, 12, 30, 40, 90, 92, 100, 280, 410, 300, 420, 22}) {
        SCOPED_TRACE(id);
        const HitOutcome out = hitOn(id, CandyId::ChargeCover);
        EXPECT_EQ(out.action, HitAction::RedirectToCover);
        EXPECT_FALSE(out.damagesNeighbours);
        EXPECT_FALSE(out.recordsWalkerCell);
    }
    // The cover finds its own id in the top field of its cell. It must charge then and not
    // redirect the hit to itself.
    EXPECT_EQ(hitOn(430, 430).action, HitAction::Charge);
}

TEST(PieceKindRules, ASecondHitOnAPieceBeingDestroyedDoesNothing)
{
    // Layered ids such as 12, 21 and 112 are in the list because a piece on its way out must not
    // lose a further layer either.
    for (CandyAndTargetID id : {1, 55, 72, 80, 12, 21, 40, 90, 92, 100, 112, 120, 410, 420}) {
        SCOPED_TRACE(id);
        HitContext c;
        c.id = id;
        c.destroying = true;
        c.isTreasureExit = true;
        EXPECT_EQ(hit(c).action, HitAction::Ignore);
    }
    // A walker hands its creation cell over before the plain destroy checks.
    HitContext walker;
    walker.id = 300;
    walker.destroying = true;
    EXPECT_EQ(hit(walker).action, HitAction::Ignore);
    // The record flag can be set while the action is Ignore, so a caller has to read it before it
    // drops an ignored hit.
    EXPECT_TRUE(hit(walker).recordsWalkerCell);
}

TEST(PieceKindRules, TreasureIsCollectedOnlyOnAnExitCell)
{
    HitContext c;
    c.id = CandyId::Treasure;
    EXPECT_EQ(hit(c).action, HitAction::Ignore);
    c.isTreasureExit = true;
    const HitOutcome out = hit(c);
    EXPECT_EQ(out.action, HitAction::Remove);
    EXPECT_TRUE(out.resetsSwapCount);
    EXPECT_STREQ(out.sound, "sounds/battle_treasure_land.mp3");
}

TEST(PieceKindRules, LevelOverChangesButterflyExtraMovesButNotPlainPieces)
{
    // One context serves the whole test: levelOver stays set while the id changes.
    HitContext c;
    c.levelOver = true;
    c.id = 420;
    // The same kind takes off during play, as row 421 of kHits shows; after the level it is simply
    // removed.
    EXPECT_EQ(hit(c).action, HitAction::Remove);
    EXPECT_FALSE(hit(c).damagesNeighbours);
    c.id = 92;
    EXPECT_EQ(hit(c).action, HitAction::Remove);
    EXPECT_FALSE(hit(c).addsMoves);
    c.id = 4;
    EXPECT_TRUE(hit(c).damagesNeighbours);
    c.id = 70;
    c.showDeathEffect = false;
    // Here the death effect is off as well, and the bomb no longer asks for a shake, unlike 72 in
    // the kHits test.
    EXPECT_FALSE(hit(c).shakesAndRipples);
}

TEST(PieceKindRules, ScoreIsCappedAtNineHundred)
{
    EXPECT_EQ(creditedScore(1200), 900);
    // The cap itself passes unchanged, and smaller scores are not touched.
    EXPECT_EQ(creditedScore(900), 900);
    EXPECT_EQ(creditedScore(10), 10);
    EXPECT_EQ(creditedScore(0), 0);
}

TEST(PieceKindRules, OnlyPlainColoursDieSilently)
{
    for (CandyAndTargetID id : {1, 6}) EXPECT_FALSE(playsDeathSound(id));
    // This answer is separate from the sound in a HitOutcome: 51 names none when hit, yet it plays
    // a death sound.
    for (CandyAndTargetID id : {51, 80, 12, 300, 420, 40}) EXPECT_TRUE(playsDeathSound(id));
}

TEST(PieceKindRules, ScorePopupColoursFollowThePieceColour)
{
    // The first six lines walk through colours 1 to 6, using a different id range for most of
    // them. In the ranges of special pieces the last digit is the colour minus one, so 51 is
    // colour 2 and 425 is colour 6. Id 80 has no colour and gets a tint of its own.
    EXPECT_EQ(scoreColorOf(1), engine::Color3B(236, 51, 45));
    EXPECT_EQ(scoreColorOf(51), engine::Color3B(248, 154, 56));
    EXPECT_EQ(scoreColorOf(62), engine::Color3B(247, 232, 53));
    EXPECT_EQ(scoreColorOf(193), engine::Color3B(54, 187, 181));
    EXPECT_EQ(scoreColorOf(304), engine::Color3B(46, 167, 203));
    EXPECT_EQ(scoreColorOf(425), engine::Color3B(176, 111, 191));
    EXPECT_EQ(scoreColorOf(80), engine::Color3B(231, 56, 56));
}

TEST(PieceKindRules, CarriedEffectsBecomeSpecialsOfTheButterflyColour)
{
    EXPECT_EQ(carriedSpecialId(0, 3), 0);
    // Colour 3 becomes the offset 2 in each range: 60 + 2, 50 + 2 and 70 + 2. An effect of 0 or
    // one past 3 carries nothing and gives 0.
    EXPECT_EQ(carriedSpecialId(1, 3), 62);
    EXPECT_EQ(carriedSpecialId(2, 3), 52);
    EXPECT_EQ(carriedSpecialId(3, 3), 72);
    EXPECT_EQ(carriedSpecialId(4, 3), 0);
}

struct GoalCase {
    CandyAndTargetID goal;
    CandyAndTargetID piece;
    // The id under which the piece is counted, or 0 when it does not help the goal.
    CandyAndTargetID counts;
};

// A colour goal takes special pieces of that colour and answers with its own id: goal 3 with piece
// 52 gives 3. A group goal answers with the id of the piece: 132 with 51 gives 51. Layered floors
// must match exactly, so 21 does not count for 20.
const GoalCase kGoals[] = {
    {3, 3, 3},       {3, 52, 3},      {3, 192, 3},     {3, 302, 3},   {3, 422, 3},     {3, 80, 0},
    {3, 4, 0},       {132, 51, 51},   {132, 61, 0},    {133, 61, 61}, {134, 74, 74},   {134, 80, 0},
    {306, 305, 305}, {306, 425, 0},   {80, 80, 80},    {90, 90, 90},  {100, 100, 100}, {20, 20, 20},
    {20, 21, 0},     {131, 5, 0},     {410, 410, 410}, {40, 40, 40},
};

TEST(PieceKindRules, GoalsCountTheirKindOfPiece)
{
    for (const GoalCase& c : kGoals) {
        SCOPED_TRACE(std::to_string(c.goal) + " <- " + std::to_string(c.piece));
        EXPECT_EQ(goalCountingId(c.goal, c.piece), c.counts);
    }
}

TEST(PieceKindRules, OpenGoalOfThePieceMutesItsDeathEffect)
{
    // The last two numbers are the amount needed and the amount collected; a goal is open while
    // the second is below the first.
    std::vector<LevelTarget> goals{{1, 10, 0}, {306, 2, 0}};
    EXPECT_TRUE(isGoalFeedbackSoundOnly(goals, 1));
    // Piece 303 has no goal under its own id; the group goal 306 covers it.
    EXPECT_TRUE(isGoalFeedbackSoundOnly(goals, 303));
    EXPECT_FALSE(isGoalFeedbackSoundOnly(goals, 51)) << "a colour goal names its id, not the colour";
    // Reaching the needed 10 closes the goal, and the normal death effect returns.
    goals[0].collected = 10;
    EXPECT_FALSE(isGoalFeedbackSoundOnly(goals, 1));
}

} // namespace
