/*
 * Runs the sprite classes on a board and checks that they carry out hits, spreads and charges. A
 * test places pieces with put, calls destroy or a method of the kind, moves time on with frames at
 * 60 to the second, and then reads the cells, the level counters and the recorded effects. The
 * board, level and effects come from the fixture and are shared by all steps of a test. A sprite
 * and the id in its cell have to change together, so many tests check both. An id that a step will
 * create needs its element record added beforehand.
 */
#include "game/board/PieceKinds.h"

#include "game/board/Board.h"
#include "game/board/BoxSpriteFactory.h"
#include "game/board/PieceKindRules.h"

#include "engine/2d/Label.h"
#include "engine/platform/Random.h"
#include "tests/support/PieceBoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using testsupport::PieceBoardFixture;

constexpr const char* kWoodSound = "sounds/battle_wood_break.mp3";

class PieceKindsTest : public PieceBoardFixture {
protected:
    void SetUp() override
    {
        PieceBoardFixture::SetUp();
        // A fixed seed makes random choices repeat from run to run; it is set after the base has
        // built its part.
        engine::Random::seed(7);
    }

    // A removed piece is first kept in a list on the board, so this tells a piece on its way out
    // from one that survived. It compares addresses and does not look into the piece.
    bool waitsForRemoval(const BoxSprite* piece) const
    {
        const auto& list = board->delayBoxSprites();
        return std::any_of(list.begin(), list.end(), [piece](const auto& p) { return p.get() == piece; });
    }

    // Counts every recorded play of exactly this path, so a sound played twice by mistake shows
    // up.
    int soundCount(const std::string& sound) const
    {
        return static_cast<int>(std::count(effects.sounds.begin(), effects.sounds.end(), sound));
    }

    // The in-level form, running in the scene.
    void openForm()
    {
        // Popups and flying copies are added to this node. Tests that do not call openForm leave
        // it unset, and scores and moves must still be credited then.
        level.form = engine::Node::create();
        director().getRunningScene()->addChild(level.form.get());
    }

    // Finds the first label directly under the form, or null when there is none. Call openForm
    // first, since the form is read without a check.
    engine::Label* popupOnForm() const
    {
        for (engine::Node* child : level.form->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
        return nullptr;
    }
};

template <typename Kind>
bool isKind(BoxSprite* p)
{
    // Also true for a class derived from Kind, and false for null. Each instantiation is an
    // ordinary function, which lets the table below store them as pointers of one type.
    return dynamic_cast<Kind*>(p) != nullptr;
}

TEST_F(PieceKindsTest, TheFactoryMakesTheClassOfEachIdRange)
{
    struct Case {
        CandyAndTargetID id;
        bool (*check)(BoxSprite*);
    };
    const Case cases[] = {
        {1, isKind<ColorBoxSprite>},          {6, isKind<ColorBoxSprite>},
        {50, isKind<VerticalBoxSprite>},      {65, isKind<HorizontalBoxSprite>},
        {72, isKind<BombBoxSprite>},          {80, isKind<FiveBoxSprite>},
        {193, isKind<ChanegColorBallSprite>}, {10, isKind<BlockBoxSprite>},
        {13, isKind<BlockBoxSprite>},         {21, isKind<BoardBoxSprite>},
        {30, isKind<TreasureBoxSprite>},      {40, isKind<IceBoxSprite>},
        {90, isKind<RockBoxSprite>},          {92, isKind<AddMovesSprite>},
        {100, isKind<CrownBoxSprite>},        {112, isKind<TBoxBoxSprite>},
        {120, isKind<MaskBoxSprite>},         {130, isKind<GoldenFloorBoxSprite>},
        {200, isKind<NoExchangeStickSprite>}, {214, isKind<NoExchangeStickSprite>},
        {280, isKind<InfectionBlockBoxSprite>}, {410, isKind<ShellObstacleSprite>},
        {430, isKind<ChargeBoxSprite>},       {303, isKind<ElfBoxSprite>},
        {421, isKind<ButterflyBoxSprite>},    {294, isKind<ConvoyerBoxSprite>},
        {2903, isKind<ConvoyerBoxSprite>},
    };
    for (const Case& c : cases) {
        // The factory needs a record for the id; without it the result is null, as id 2 shows at
        // the end.
        effects.addElement(c.id);
        BoxSprite* piece = createBoxSpriteForId(c.id);
        ASSERT_NE(piece, nullptr) << c.id;
        EXPECT_TRUE(c.check(piece)) << c.id;
        EXPECT_EQ(piece->type, c.id);
        // The sprite's own methods must agree with the rule table, because other code may ask
        // either of them.
        const KindAnswers a = PieceKindRules::answersOf(c.id);
        EXPECT_EQ(piece->isMovable(), a.movable) << c.id;
        EXPECT_EQ(piece->isBreakable(), a.breakable) << c.id;
        EXPECT_EQ(piece->isDropable(), a.dropable) << c.id;
        EXPECT_EQ(piece->isDestroyable(), a.destroyable) << c.id;
    }
    // No kind, or no element record: nothing.
    effects.addElement(131);
    // The two reasons are kept apart: 131 has a record but no kind, while 2 is a plain piece
    // without a record.
    EXPECT_EQ(createBoxSpriteForId(131), nullptr);
    EXPECT_EQ(createBoxSpriteForId(999), nullptr);
    EXPECT_EQ(createBoxSpriteForId(2), nullptr);
}

TEST_F(PieceKindsTest, APlainPieceCreditsAtMostNineHundredAndShowsItInItsColour)
{
    openForm();
    BoxSprite* piece = put(1, 4, 4);
    // Keeps the piece alive after the board lets go of it, since its parent is read at the end.
    const engine::RefPtr<BoxSprite> keep(piece);
    piece->score = 1200;
    // Holds the piece in the waiting list for half a second: it is still there after 12 frames and
    // gone after 72, which is 1.2 s.
    piece->destroyDelay = 0.5f;
    piece->destroy();
    EXPECT_EQ(level.levelScore, 900);
    engine::Label* popup = popupOnForm();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getString(), "900");
    EXPECT_EQ(popup->getTextColor().r, 236);
    EXPECT_EQ(popup->getTextColor().g, 51);
    EXPECT_EQ(popup->getTextColor().b, 45);
    EXPECT_FLOAT_EQ(popup->getScale(), 0.f);
    frames(12); // 0.2 s: grown
    EXPECT_NEAR(popup->getScale(), 1.f, 1e-3);
    EXPECT_TRUE(waitsForRemoval(piece));
    // The piece is hidden at once and only its removal waits.
    EXPECT_FALSE(piece->isVisible());
    frames(60); // 0.9 s in all: the popup is gone
    EXPECT_EQ(popupOnForm(), nullptr);
    EXPECT_FALSE(waitsForRemoval(piece));
    EXPECT_EQ(piece->getParent(), nullptr);
}

TEST_F(PieceKindsTest, AZeroScoreShowsNoPopupButStillDamagesTheNeighbours)
{
    // The form is open so that a popup would be found if one were made.
    openForm();
    BoxSprite* piece = put(2, 4, 4);
    // The pieces at (5, 4), (3, 4) and (4, 5) touch the destroyed one, and the floor lies in its
    // own cell. The block at (6, 4) is two rows away and must stay as it is.
    BoxSprite* above = put(13, 5, 4);
    BoxSprite* rock = put(90, 3, 4);
    BoxSprite* cover = put(111, 4, 5);
    BoxSprite* floor = put(22, 4, 4);
    BoxSprite* farBlock = put(12, 6, 4);
    piece->score = 0;
    piece->destroy();
    EXPECT_EQ(popupOnForm(), nullptr);
    EXPECT_EQ(above->type, 12);       // a block loses one layer
    EXPECT_TRUE(waitsForRemoval(rock)); // a rock goes
    EXPECT_TRUE(board->rockBroken);
    EXPECT_EQ(cover->type, 110);
    EXPECT_EQ(board->getCellInfo(4, 5)->topId, 110);
    EXPECT_EQ(floor->type, 21);
    EXPECT_EQ(board->getCellInfo(4, 4)->bottomId, 21);
    EXPECT_EQ(farBlock->type, 12);
    // Three layered pieces step down, but the wood sound is recorded only twice.
    EXPECT_EQ(soundCount(kWoodSound), 2);
}

TEST_F(PieceKindsTest, ABlockLosesALayerPerHitAndGoesAtTheLast)
{
    // Each step takes over the element record of the next id, so 11 and 10 must have one before
    // the first hit.
    effects.addElement(11);
    effects.addElement(10);
    BoxSprite* block = put(12, 2, 2);
    block->destroy();
    EXPECT_EQ(block->getElementRecord(), effects.elementByType(11));
    EXPECT_EQ(block->type, 11);
    block->destroy();
    EXPECT_EQ(block->type, 10);
    // Losing layers keeps the same sprite in the cell; it is not replaced by a new one.
    EXPECT_EQ(board->getCandy(2, 2), block);
    block->destroy();
    EXPECT_TRUE(waitsForRemoval(block));
    EXPECT_EQ(soundCount(kWoodSound), 3);
    block->destroy(); // already going: nothing more
    EXPECT_EQ(soundCount(kWoodSound), 3);
}

TEST_F(PieceKindsTest, FloorsAndCoversRewriteTheirCellField)
{
    // Needed for the step from 21 to 20; the removal after it needs no record.
    effects.addElement(20);
    BoxSprite* floor = put(21, 1, 1);
    floor->destroy();
    EXPECT_EQ(floor->type, 20);
    EXPECT_EQ(board->getCellInfo(1, 1)->bottomId, 20);
    floor->destroy();
    EXPECT_EQ(board->getCellInfo(1, 1)->bottomId, 0);
    EXPECT_TRUE(waitsForRemoval(floor));

    BoxSprite* mask = put(120, 2, 2);
    mask->destroy();
    // A mask has a single layer, so the first hit clears the cell's top id.
    EXPECT_EQ(board->getCellInfo(2, 2)->topId, 0);
    EXPECT_TRUE(waitsForRemoval(mask));

    BoxSprite* ice = put(40, 3, 3);
    ice->destroy();
    EXPECT_EQ(board->getCellInfo(3, 3)->bottomId, 0);
    EXPECT_TRUE(board->iceBroken);
}

TEST_F(PieceKindsTest, TheLastBoxCoverTakesTheCrownBeneathAlong)
{
    // The crown and the cover share a cell in different layers, and only the cover is hit.
    BoxSprite* crown = put(100, 4, 4);
    BoxSprite* cover = put(110, 4, 4);
    cover->destroy();
    EXPECT_TRUE(waitsForRemoval(cover));
    EXPECT_TRUE(waitsForRemoval(crown));
    EXPECT_EQ(board->getCellInfo(4, 4)->topId, 0);
    // The sound belongs to the crown's own removal and must come once.
    EXPECT_EQ(soundCount("sounds/battle_treasure_get_box.mp3"), 1);
}

TEST_F(PieceKindsTest, ATreasureIsCollectedOnlyOnAnExitCell)
{
    level.swapCount = 5;
    BoxSprite* treasure = put(30, 4, 4);
    // An ignored hit must not mark the piece as going, because the same piece is hit again below
    // and has to react then.
    treasure->destroy();
    EXPECT_FALSE(waitsForRemoval(treasure));
    EXPECT_EQ(level.swapCount, 5);
    board->getCellInfo(4, 4)->isTreasureExit = true;
    treasure->destroy();
    EXPECT_TRUE(waitsForRemoval(treasure));
    EXPECT_EQ(level.swapCount, 0);
    EXPECT_EQ(soundCount("sounds/battle_treasure_land.mp3"), 1);
}

TEST_F(PieceKindsTest, AnExtraMovesPieceAddsThreeUnlessTheLevelIsOver)
{
    BoxSprite* moves = put(92, 4, 4);
    moves->destroy();
    EXPECT_EQ(level.moves, 3);
    EXPECT_TRUE(waitsForRemoval(moves));
    level.levelOver = true;
    // The piece is hit after the end of the level, so the count stays at the 3 from before.
    put(92, 5, 5)->destroy();
    EXPECT_EQ(level.moves, 3);
}

TEST_F(PieceKindsTest, AnExtraMovesCopyFliesToTheMovesCounter)
{
    openForm();
    engine::Node* counter = engine::Node::create();
    counter->setPosition(300, 900);
    // The name is how the form knows the counter; the arriving effect is expected on this node.
    level.form->addChild(counter, 0, "tb7");
    put(92, 4, 4)->destroy();
    // The moves are credited at the hit, not when the copy arrives.
    EXPECT_EQ(level.moves, 3);
    // The counter and the flying copy.
    EXPECT_EQ(level.form->getChildrenCount(), 2u);
    // A full second is 60 frames; one more lets the longest flight finish.
    frames(61); // at most 1.0 s
    EXPECT_EQ(level.form->getChildrenCount(), 1u);
    EXPECT_EQ(soundCount("sounds/battle_goal_get.mp3"), 1);
    ASSERT_EQ(counter->getChildrenCount(), 1u);
    EXPECT_EQ(effects.particleGroups.back(), "+3");
}

TEST_F(PieceKindsTest, SticksInfectionAndConveyorsIgnoreHits)
{
    for (CandyAndTargetID id : {205, 280, 291}) {
        BoxSprite* piece = put(id, 0, 0);
        piece->destroy();
        EXPECT_FALSE(waitsForRemoval(piece)) << id;
        EXPECT_TRUE(piece->isVisible()) << id;
        // All three ids use cell (0, 0), so each piece is taken off before the next is placed.
        piece->removeFromParent();
    }
}

TEST_F(PieceKindsTest, AHitUnderAChargingCoverChargesTheCoverInstead)
{
    // The cast gives access to charge(), which the base class pointer from put does not offer
    // here.
    auto* cover = static_cast<ChargeBoxSprite*>(put(430, 4, 4));
    BoxSprite* block = put(12, 4, 4);
    block->destroy();
    // The block keeps its layer, because the hit went to the cover in the same cell.
    EXPECT_EQ(block->type, 12);
    EXPECT_EQ(cover->charge().energy(), 1);
}

TEST_F(PieceKindsTest, ANeighbourChargingCoverChargesOnlyFromAMatchedPiece)
{
    auto* cover = static_cast<ChargeBoxSprite*>(put(430, 4, 5));
    // This piece lies next to the cover but was not matched, so its destruction must not charge
    // it.
    put(1, 4, 4)->destroy();
    EXPECT_EQ(cover->charge().energy(), 0);
    BoxSprite* matched = put(1, 3, 5);
    // Has to be set before destroy, which reads it when it reaches the neighbours.
    matched->matched = true;
    matched->destroy();
    EXPECT_EQ(cover->charge().energy(), 1);
}

TEST_F(PieceKindsTest, AGoldenFloorDueBecomesAGoldenFloorUnderADestroyedPiece)
{
    level.goals = {{CandyId::GoldenFloor, 10, 0}};
    // Only the cell id is set; no floor sprite exists until the piece above is destroyed.
    board->getCellInfo(4, 4)->bottomId = CandyId::GoldenFloorDue;
    effects.addElement(CandyId::GoldenFloor);
    put(3, 4, 4)->destroy();
    EXPECT_EQ(board->getCellInfo(4, 4)->bottomId, CandyId::GoldenFloor);
    BoxSprite* golden = board->getBottom(4, 4);
    ASSERT_NE(golden, nullptr);
    EXPECT_TRUE(isKind<GoldenFloorBoxSprite>(golden));
    EXPECT_EQ(soundCount("sounds/battle_gold_generate.mp3"), 1);
    // The floor laid in play counts for the golden-floor goal the moment it exists.
    EXPECT_EQ(level.goals[0].collected, 1);
}

TEST_F(PieceKindsTest, ABombShakesTheSceneAndDiesWithoutARandomVariant)
{
    BoxSprite* bomb = put(71, 4, 4);
    bomb->destroy();
    EXPECT_FALSE(bomb->randomDeathVariant);
    EXPECT_TRUE(waitsForRemoval(bomb));
    EXPECT_TRUE(director().getRunningScene()->isScheduled("updateShake"));
    // 20 frames are about 0.33 s, just past the 0.3 s shake.
    frames(20); // 0.3 s and a little
    EXPECT_FALSE(director().getRunningScene()->isScheduled("updateShake"));
}

TEST_F(PieceKindsTest, ChangingAPieceDestroysItAndPutsTheNewKindInItsCell)
{
    effects.addElement(52);
    auto* piece = static_cast<ColorBoxSprite*>(put(3, 2, 6));
    BoxSprite* made = piece->changeBoxSprite(52, true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(isKind<VerticalBoxSprite>(made));
    EXPECT_EQ(board->getCandy(2, 6), made);
    // The old piece leaves through the normal destroy flow and credits its score, unlike a piece
    // taken by a rock.
    EXPECT_EQ(level.levelScore, 50);
    EXPECT_EQ(soundCount(ColorBoxSprite::kChangeSound), 1);
}

TEST_F(PieceKindsTest, IceSpreadsToTheFirstMovableNeighbourAndPushesItsGoalBack)
{
    effects.addElement(1);
    // 5 of 10 collected, so a spread has something to take back.
    level.goals = {LevelTarget{40, 10, 5}};
    auto* ice = static_cast<IceBoxSprite*>(put(40, 4, 4));
    // The block is passed over and the ice goes to the plain piece at (3, 4).
    put(12, 5, 4); // a block above cannot move
    put(1, 3, 4);
    EXPECT_TRUE(ice->makeIceNeighbour());
    BoxSprite* spread = board->getBottom(3, 4);
    ASSERT_NE(spread, nullptr);
    EXPECT_EQ(board->getCellInfo(3, 4)->bottomId, 40);
    // New ice starts at half size and has grown to 0.8 after 13 frames.
    EXPECT_FLOAT_EQ(spread->getScale(), 0.5f);
    frames(13);
    EXPECT_NEAR(spread->getScale(), 0.8f, 1e-3);
    EXPECT_EQ(level.goals[0].collected, 4);
    level.goals[0].collected = 0;
    put(1, 4, 5);
    EXPECT_TRUE(ice->makeIceNeighbour());
    // The count is not held at zero: one more ice means one more to collect, so 0 becomes -1.
    EXPECT_EQ(level.goals[0].collected, -1);
    // Cells (3, 4) and (4, 5) now carry ice, and the block at (5, 4) still cannot move.
    EXPECT_FALSE(ice->makeIceNeighbour()); // no movable piece without a floor is left
}

TEST_F(PieceKindsTest, RockTakesAColouredNeighbourWithoutADestroyFlow)
{
    auto* rock = static_cast<RockBoxSprite*>(put(90, 4, 4));
    put(205, 5, 4);
    BoxSprite* victim = put(2, 5, 4); // under a stick: still taken
    EXPECT_TRUE(rock->makeRockNeighbour());
    EXPECT_EQ(victim->getParent(), nullptr);
    // The victim is taken off directly and skips the waiting list, so it gives no score either.
    EXPECT_FALSE(waitsForRemoval(victim));
    ASSERT_NE(board->getCandy(5, 4), nullptr);
    EXPECT_EQ(board->getCandy(5, 4)->type, 90);
    EXPECT_EQ(level.levelScore, 0);
}

TEST_F(PieceKindsTest, InfectionCandidatesAreTheColouredPiecesAroundWithNoCover)
{
    auto* source = static_cast<InfectionBlockBoxSprite*>(put(280, 4, 4));
    // The corners count as neighbours: (3, 3) and (5, 5) both touch (4, 4) diagonally.
    BoxSprite* a = put(1, 3, 3);
    put(2, 3, 4);
    put(111, 3, 4); // covered
    BoxSprite* b = put(61, 5, 5);
    put(12, 4, 5); // not coloured
    const std::vector<BoxSprite*> found = source->getCanInfectBoxSprite();
    // Stops here on a wrong count, before the entries are indexed. The piece in the lower row
    // comes first.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(found[1], b);
}

class ChargeBoxSpriteTest : public PieceKindsTest {
protected:
    ChargeBoxSprite* cover = nullptr;

    void SetUp() override
    {
        PieceKindsTest::SetUp();
        put(3, 4, 4);
        cover = static_cast<ChargeBoxSprite*>(put(430, 4, 4));
        // A release needs three pieces to change, and initWithCopyType sets the kind they become.
        level.chargeReleaseCount = 3;
        cover->initWithCopyType(3);
    }

    // Three hits, each in its own move.
    void chargeFully()
    {
        for (int i = 0; i < 3; ++i) {
            cover->destroy();
            // Seven frames are about 0.117 s, longer than the tenth of a second in which a second
            // hit gains nothing.
            frames(7);
        }
    }
};

TEST_F(ChargeBoxSpriteTest, TwoHitsInOneTenthGainOneEnergy)
{
    cover->destroy();
    // Falls in the same tenth of a second as the hit before, so the energy stays at 1.
    cover->destroy();
    EXPECT_EQ(cover->charge().energy(), 1);
    EXPECT_NE(cover->getChildByName("xiaoPaoPao"), nullptr);
    EXPECT_EQ(cover->playingClip(), 3);
    EXPECT_EQ(cover->loopingClip(), 1);
    frames(7);
    cover->destroy();
    EXPECT_EQ(cover->charge().energy(), 2);
    // The child of the first stage is replaced by that of the second; the two must not show
    // together.
    EXPECT_EQ(cover->getChildByName("xiaoPaoPao"), nullptr);
    EXPECT_NE(cover->getChildByName("daPaoPao"), nullptr);
    level.levelOver = true;
    // The wait rules out the time window, so the missing gain comes from levelOver alone.
    frames(7);
    cover->destroy();
    EXPECT_EQ(cover->charge().energy(), 2);
}

TEST_F(ChargeBoxSpriteTest, AReleaseWithTooFewPiecesWaitsAtTwoEnergies)
{
    // Two candidates against the three that a release needs. The piece under the cover is already
    // of the cover's kind.
    put(1, 0, 0);
    put(2, 0, 1);
    chargeFully();
    ASSERT_TRUE(cover->hasEnergesis());
    cover->energesis();
    // A failed release falls back to two and not to zero, so one more hit can fill the cover
    // again.
    EXPECT_EQ(cover->charge().energy(), 2);
    EXPECT_NE(cover->getChildByName("daPaoPao"), nullptr);
}

TEST_F(ChargeBoxSpriteTest, AChargedCoverTurnsPiecesIntoItsKind)
{
    // Exactly three candidates lie on the board, so the result does not depend on which are
    // picked.
    put(1, 0, 0);
    put(2, 0, 1);
    put(5, 8, 8);
    put(3, 7, 7); // its own kind stays
    chargeFully();
    cover->energesis();
    // The energy is spent at the release, before the flights have landed.
    EXPECT_EQ(cover->charge().energy(), 0);
    EXPECT_EQ(cover->playingClip(), 6);
    frames(61); // 1 s flights
    for (CellPos p : {CellPos{0, 0}, CellPos{0, 1}, CellPos{8, 8}}) {
        ASSERT_NE(board->getCandy(p.row, p.col), nullptr);
        EXPECT_EQ(board->getCandy(p.row, p.col)->type, 3);
    }
    EXPECT_EQ(std::count(effects.particleGroups.begin(), effects.particleGroups.end(), "chongneng_bianhuan"), 3);
}

TEST_F(ChargeBoxSpriteTest, WithoutItsParticlesAReleaseStillChangesThePieces)
{
    put(1, 0, 0);
    put(2, 0, 1);
    put(5, 8, 8);
    chargeFully();
    // Switched off after charging, so only the release runs without effects. The change of the
    // pieces must not depend on a particle node being made.
    effects.makeEffects = false;
    cover->energesis();
    frames(61);
    for (CellPos p : {CellPos{0, 0}, CellPos{0, 1}, CellPos{8, 8}}) {
        ASSERT_NE(board->getCandy(p.row, p.col), nullptr);
        EXPECT_EQ(board->getCandy(p.row, p.col)->type, 3);
    }
}

} // namespace
