/*
 * Follows one board piece through its life on a simulated clock: placing, swapping, falling along
 * a path, bouncing on landing, and being destroyed for score and goals. The fixture resets the
 * shared managers, then a test places a piece by type, row and column, starts a motion and steps
 * the director frame by frame. Several timed steps are checked one frame before their end and
 * again just after it. Effects are recorded in lists, so animations, sounds and particles are
 * compared as data. Tests that need goal icons fill level.goals first and open the form
 * afterwards.
 */
#include "game/board/BoxSprite.h"

#include "game/board/BlastChain.h"
#include "game/board/Board.h"
#include "game/board/BoxSpritesFluctuationManager.h"
#include "game/data/FestivalActivityManager.h"
#include "game/data/MissionSystem.h"

#include "engine/platform/Random.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/PieceBoardFixture.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace {

using BlastChain::framesFor;
using testsupport::PieceBoardFixture;

// Matches addresses, so the answer concerns this very piece and not another one of the same type.
bool inDelayedList(const Board& board, const BoxSprite* piece)
{
    const auto& list = board.delayBoxSprites();
    return std::any_of(list.begin(), list.end(), [piece](const auto& p) { return p.get() == piece; });
}

class BoxSpriteTest : public PieceBoardFixture {
protected:
    void SetUp() override
    {
        PieceBoardFixture::SetUp();
        // Death variants are drawn from this shared generator; a fixed seed makes each run repeat
        // the same draws.
        engine::Random::seed(1);
        // These managers are shared instances, so progress or pool counts left by one test would
        // be added to the next one's without this reset.
        MissionSystem& missions = MissionSystem::getInstance();
        missions.active = true;
        missions.currentType = MissionSystem::CollectPieces;
        missions.targetElement = 1;
        missions.progress = 0;
        FestivalActivityManager::getInstance().poolOpen = false;
        FestivalActivityManager::getInstance().collectPool = 0;
    }

    // Opens the in-level form with one icon per goal.
    void openForm()
    {
        // The icons follow level.goals as it stands now, so the goals must be filled before the
        // call. Icon i belongs to goal i: goal 0 sits at x = 600, goal 1 at x = 680.
        level.form = engine::Node::create();
        board->getParent()->addChild(level.form.get());
        for (std::size_t i = 0; i < level.goals.size(); ++i) {
            engine::RefPtr<engine::Node> icon(engine::Node::create());
            icon->setPosition(600.f + 80.f * static_cast<float>(i), 1000.f);
            level.form->addChild(icon.get());
            level.icons.push_back(icon);
        }
    }
};

// The row gives y and the column gives x, so cell (2, 5) lies at x = 418, y = 190. A cell with
// different row and column tells the two apart.
TEST_F(BoxSpriteTest, TakesItsTypeAndStandsOnTheCellCentre)
{
    BoxSprite* piece = place(3, 2, 5);
    EXPECT_EQ(piece->type, 3);
    EXPECT_EQ(piece->score, 10);
    EXPECT_EQ(piece->state, PieceState::Idle);
    EXPECT_FLOAT_EQ(piece->getScale(), 0.8f);
    EXPECT_EQ(piece->getPosition(), engine::Vec2(5 * 76 + 38, 2 * 76 + 38));
    EXPECT_EQ(board->getCandy(2, 5), piece);
    EXPECT_EQ(piece->getBoard(), board);

    BoxSprite* unknown = BoxSprite::create();
    EXPECT_FALSE(unknown->initWithType(777)) << "no element record";
}

// The logical cell changes at once while the picture takes 0.2 s: row is already 5 right after go,
// and the state tells that the piece is still travelling.
TEST_F(BoxSpriteTest, GoAndStickBumpAreBusyForTwoTenths)
{
    BoxSprite* piece = place(1, 4, 4);
    piece->go(5, 4);
    EXPECT_EQ(piece->state, PieceState::Swapping);
    EXPECT_EQ(piece->row, 5);
    director().runFrames(framesFor(0.2f) - 1);
    EXPECT_EQ(piece->state, PieceState::Swapping);
    director().runFrames(2);
    EXPECT_EQ(piece->state, PieceState::Idle);
    EXPECT_EQ(piece->getPosition(), BoxSprite::cellCentre(5, 4));

    piece->collideStick(SlideDirection::Left);
    // Keeps the smallest x seen, because the bump goes out and back and the end position alone
    // would not show it. Column 4 has its centre at x = 342, so the turning point is x = 317.
    float leftmost = piece->getPositionX();
    for (int f = 0; f < framesFor(0.2f) + 1; ++f) {
        director().stepFrame();
        leftmost = std::min(leftmost, piece->getPositionX());
    }
    EXPECT_NEAR(leftmost, BoxSprite::cellCentre(5, 4).x - 25.f, 0.01f);
    EXPECT_EQ(piece->getPosition(), BoxSprite::cellCentre(5, 4));
    EXPECT_EQ(piece->state, PieceState::Idle);
}

TEST_F(BoxSpriteTest, TheChangeEffectPopsACopyOverThePieceForHalfASecond)
{
    BoxSprite* piece = place(1, 2, 2);
    piece->showChangeEffect(999);
    const std::size_t before = board->getChildrenCount();
    EXPECT_EQ(before, 3u) << "no copy of an id without a piece kind";
    effects.addElement(51);
    piece->showChangeEffect(51);
    ASSERT_EQ(board->getChildrenCount(), before + 1);
    director().runFrames(framesFor(0.2f));
    // Starting from 0 makes the check below fail as well when no copy with z order 100 is found.
    float biggest = 0.f;
    for (engine::Node* child : board->getChildren())
        if (child->getLocalZOrder() == 100) biggest = std::max(biggest, child->getScale());
    EXPECT_NEAR(biggest, 1.3f, 0.15f);
    director().runFrames(framesFor(0.3f) + 1);
    EXPECT_EQ(board->getChildrenCount(), before) << "removed when it has shrunk";
}

TEST_F(BoxSpriteTest, TheSwapEffectPlaysTwelveStarFramesAndGoes)
{
    testsupport::ResourceFolder folder;
    // The sheet is 240 x 192, so a 4 x 3 grid has cells of 60 x 64 and the last one begins at (3 *
    // 60, 2 * 64) = (180, 128).
    folder.write("img/star.png", testsupport::pngBytes(*testsupport::solidImage(240, 192, {255, 255, 0, 255})));
    BoxSprite* piece = place(1, 1, 1);
    const std::size_t before = board->getChildrenCount();
    piece->showSwapEffect();
    ASSERT_EQ(board->getChildrenCount(), before + 1);
    auto* star = dynamic_cast<engine::Sprite*>(board->getChildren().back());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getLocalZOrder(), 12);
    EXPECT_EQ(star->getPosition(), piece->getPosition());
    // Holds a reference so that the star can still be read after the effect has taken it off the
    // board.
    engine::RefPtr<engine::Sprite> watch(star);
    // Collects the distinct origins of the cells shown. At 0.04 s a cell the sheet lasts 0.48 s.
    // The origin is read before each step, so the first cell is counted too, and a skipped cell
    // would leave fewer than 12.
    std::set<std::pair<float, float>> cells;
    for (int f = 0; f < framesFor(12 * 0.04f) + 1; ++f) {
        cells.insert({star->getTextureRect().origin.x, star->getTextureRect().origin.y});
        director().stepFrame();
    }
    EXPECT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells.count({180.f, 128.f}), 1u) << "the last cell of the 4 x 3 sheet";
    EXPECT_EQ(star->getParent(), nullptr);
}

// The destination and the portal flag decide whether a waypoint is new. An accepted one moves row
// and col at once, while pathStart keeps the centre of the cell the piece stood on, x = 190, y =
// 418.
TEST_F(BoxSpriteTest, AWaypointToTheSameDestinationIsRefused)
{
    BoxSprite* piece = place(1, 5, 2);
    PathPos first;
    first.row = 4;
    first.col = 2;
    EXPECT_TRUE(piece->addNextPt(first));
    EXPECT_EQ(piece->row, 4);
    EXPECT_EQ(piece->pathStart, BoxSprite::cellCentre(5, 2));
    PathPos again = first;
    again.carried0 = 9; // carried values do not make another step
    EXPECT_FALSE(piece->addNextPt(again));
    ASSERT_EQ(piece->getPath().size(), 1u);
    PathPos throughPortal = first;
    throughPortal.isPortal = 1;
    EXPECT_TRUE(piece->addNextPt(throughPortal)) << "the portal flag makes it another step";
}

// A fall of three cells: 0.05 s lead-in plus 0.08 s a cell on the first run since rest,
// without the lead-in on the next.
TEST_F(BoxSpriteTest, APathRunTakesItsCellTimesAndRestoresTheState)
{
    struct Case {
        int runsBefore;
        float seconds;
    };
    // The first run takes 0.05 + 3 * 0.08 = 0.29 s, the next one 0.24 s.
    for (const Case c : {Case{0, 0.05f + 3 * 0.08f}, Case{1, 3 * 0.08f}}) {
        SCOPED_TRACE(c.runsBefore);
        // runsBefore also serves as the column, so the two pieces fall side by side in columns 0
        // and 1.
        BoxSprite* piece = place(2, 8, c.runsBefore);
        piece->pathCount = c.runsBefore;
        for (int r = 7; r >= 5; --r) {
            PathPos p;
            p.row = r;
            p.col = c.runsBefore;
            ASSERT_TRUE(piece->addNextPt(p));
        }
        // One call takes over the whole path: the list is empty at once although the piece still
        // has three cells to run. An empty path therefore does not mean that the piece has
        // arrived; the state has to be asked.
        piece->goNextPt();
        EXPECT_TRUE(piece->getPath().empty());
        EXPECT_TRUE(piece->moved);
        EXPECT_EQ(piece->pathCount, c.runsBefore + 1);
        EXPECT_EQ(piece->state, PieceState::Moving);
        director().runFrames(framesFor(c.seconds) - 1);
        EXPECT_EQ(piece->state, PieceState::Moving) << "still running one frame before the end";
        director().runFrames(2);
        EXPECT_EQ(piece->state, PieceState::Idle);
        EXPECT_EQ(piece->getPosition(), BoxSprite::cellCentre(5, c.runsBefore));
    }
}

// The piece changes hands in two steps: after addNextPt getBoard already returns the other board,
// and once the run has been played the piece hangs in that board's element layer.
TEST_F(BoxSpriteTest, APortalStepMovesThePieceToTheOtherBoardsLayer)
{
    Board* other = Board::create();
    board->getParent()->addChild(other);
    // boardIndex 1 below refers to this entry.
    level.boards.push_back(other);
    BoxSprite* piece = place(1, 0, 3);
    PathPos p;
    p.isPortal = 1;
    p.boardIndex = 1;
    p.portalRow = 8;
    p.portalCol = 6;
    p.row = 8;
    p.col = 6;
    ASSERT_TRUE(piece->addNextPt(p));
    EXPECT_EQ(piece->getBoard(), other);
    piece->goNextPt();
    director().runFrames(2);
    EXPECT_EQ(piece->getParent(), other->getElementLayer());
    EXPECT_EQ(piece->getPosition(), BoxSprite::cellCentre(8, 6));
    EXPECT_EQ(piece->state, PieceState::Idle) << "no lead-in before a portal";
}

TEST_F(BoxSpriteTest, LandingBouncesAgainstTheFlowUnderTag888)
{
    struct Case {
        int flow;
        engine::Vec2 away; // unit vector of the first move
    };
    // The bounce goes against the flow. Rows grow with y, so a piece flowing towards lower rows
    // moves down and bounces up, (0, 1).
    const Case cases[] = {{FlowDirection::TowardsLowerColumn, {1, 0}},
                          {FlowDirection::TowardsHigherColumn, {-1, 0}},
                          {FlowDirection::TowardsHigherRow, {0, -1}},
                          {FlowDirection::TowardsLowerRow, {0, 1}}};
    int col = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow);
        board->getCellInfo(4, col)->flowDirection = c.flow;
        BoxSprite* piece = place(1, 4, col);
        piece->pathCount = 3;
        // Resetting the count ends a run of falls and starts the bounce as action 888.
        piece->resetPathCount();
        EXPECT_EQ(piece->pathCount, 0);
        ASSERT_NE(piece->getActionByTag(888), nullptr);
        // col is raised after its last use in this pass; raising it sooner would place the piece
        // in one column and measure it against another.
        const engine::Vec2 centre = BoxSprite::cellCentre(4, col++);
        float furthest = 0.f;
        for (int f = 0; f < framesFor(0.2f) + 1; ++f) {
            director().stepFrame();
            const engine::Vec2 d = piece->getPosition() - centre;
            // Projects the offset on the expected direction. A bounce the wrong way gives negative
            // values, which leave furthest at 0.
            furthest = std::max(furthest, d.x * c.away.x + d.y * c.away.y);
        }
        // Frames sample the 0.08 s move at 1/60 s, so the peak is seen within a frame's travel.
        EXPECT_NEAR(furthest, 6.f, 0.3f);
        EXPECT_EQ(piece->getPosition(), centre);
        EXPECT_EQ(piece->getActionByTag(888), nullptr);
    }

    board->getCellInfo(1, 1)->flowDirection = FlowDirection::None;
    BoxSprite* still = place(1, 1, 1);
    still->upspring();
    EXPECT_EQ(still->getActionByTag(888), nullptr) << "no flow direction, no bounce";
}

// A swap, a bump, a placement, a landing bounce or a ripple bump started while the landing
// bounce or a neighbour ripple's bump still runs ends on the new spot: their moves would
// otherwise add up and leave the piece resting between two cells.
TEST_F(BoxSpriteTest, AMoveStartedDuringTheLandingBounceEndsOnItsCell)
{
    // start is a plain function pointer, so the lambdas in the tables must not capture anything;
    // what they need comes through the piece.
    struct Motion {
        const char* name;
        void (*start)(BoxSprite&);
        int row, col; // where the piece must rest
    };
    const auto bounce = [](BoxSprite& p) {
        p.pathCount = 1;
        p.resetPathCount();
    };
    // The neighbour below the piece ripples: the piece bumps upwards.
    const auto ripple = [](BoxSprite& p) {
        // Needs a piece in the cell below, which the loop supplies with place(2, 3, 3). The ripple
        // runs round that lower piece, so the tested piece is its upper neighbour.
        BoxSprite* below = p.getBoard()->getCandy(p.row - 1, p.col);
        BoxSpritesFluctuationManager::getInstance().findRoundBoxSpritesAndFluctuating(below, 1, 1, false);
    };
    const Motion moves[] = {
        {"go", [](BoxSprite& p) { p.go(4, 4); }, 4, 4},
        {"stick bump", [](BoxSprite& p) { p.collideStick(SlideDirection::Right); }, 4, 3},
        {"setPos", [](BoxSprite& p) { p.setPos(6, 1); }, 6, 1},
        {"landing bounce", bounce, 4, 3},
        {"ripple bump", ripple, 4, 3},
    };
    struct Interruption {
        Motion motion;
        int tag;
        int settleFrames; // frames into the moving-out part before the move starts
    };
    // Both settle times fall inside the way out: two frames of the 0.08 s bounce, and 0.15 s into
    // a ripple that waits 0.1 s and then moves out for 0.2 s.
    const Interruption interruptions[] = {
        {{"landing bounce", bounce, 4, 3}, BoxSprite::kBounceTag, 2},
        {{"ripple bump", ripple, 4, 3}, BoxSprite::kRippleTag, framesFor(0.15f)},
    };
    // Two interruptions meet five moves, ten runs in all, among them a bounce during a bounce and
    // a ripple during a ripple.
    for (const Interruption& during : interruptions) {
        for (const Motion& c : moves) {
            SCOPED_TRACE(std::string(during.motion.name) + ", then " + c.name);
            replaceBoard();
            // Without a flow direction the landing bounce would not start, and the tag check below
            // would fail.
            board->getCellInfo(4, 3)->flowDirection = FlowDirection::TowardsLowerRow;
            BoxSprite* piece = place(1, 4, 3);
            place(2, 3, 3);
            during.motion.start(*piece);
            ASSERT_NE(piece->getActionByTag(during.tag), nullptr);
            for (int f = 0; f < during.settleFrames; ++f) director().stepFrame();
            // Guards the test itself: a piece still on its centre would end on its cell even if
            // the old offset were carried over.
            ASSERT_NE(piece->getPosition(), BoxSprite::cellCentre(4, 3)) << "the piece is off its centre";
            c.start(*piece);
            // 0.8 s outlasts the longest motion here, a straight ripple bump of 0.1 + 0.2 + 0.32 =
            // 0.62 s.
            for (int f = 0; f < framesFor(0.8f); ++f) director().stepFrame();
            EXPECT_EQ(piece->getPosition(), BoxSprite::cellCentre(c.row, c.col));
            EXPECT_EQ(piece->getActionByTag(during.tag), nullptr);
        }
    }
}

// destroy works in stages. Score, goal and mission are credited inside the call, the piece then
// waits invisible in the delayed list for destroyDelay, and the flying copy lands last, with the
// sound. Landing must not change the counts again.
TEST_F(BoxSpriteTest, DestroyCreditsScoreAndGoalOnceAndLeavesAfterItsDelay)
{
    level.goals = {{1, 5, 0}};
    openForm();
    BoxSprite* piece = place(1, 3, 3);
    piece->destroyDelay = 0.5f;
    // Keeps the piece readable after the board has let go of it, since getParent is called on it
    // below.
    engine::RefPtr<BoxSprite> watch(piece);
    piece->destroy();

    EXPECT_TRUE(piece->destroying);
    EXPECT_FALSE(piece->isVisible());
    EXPECT_EQ(board->getCandy(3, 3), nullptr) << "out of the element list at once";
    EXPECT_TRUE(inDelayedList(*board, piece));
    EXPECT_EQ(level.levelScore, 10);
    EXPECT_EQ(level.goals[0].collected, 1);
    EXPECT_EQ(MissionSystem::getInstance().progress, 1);
    EXPECT_TRUE(effects.animations.empty()) << "an open goal takes this piece: no death animation";
    EXPECT_TRUE(effects.sounds.empty());

    director().runFrames(framesFor(0.5f) - 1);
    EXPECT_TRUE(inDelayedList(*board, piece));
    EXPECT_NE(piece->getParent(), nullptr);
    director().runFrames(2);
    EXPECT_FALSE(inDelayedList(*board, piece));
    EXPECT_EQ(piece->getParent(), nullptr);

    // The copy flies 1.2 s to 1.5 s (counted from the destroy, half a second ago).
    director().runFrames(framesFor(0.65f));
    EXPECT_TRUE(effects.sounds.empty()) << "still flying";
    // About 0.5 + 0.65 + 0.85 = 2 s have passed after this, more than the longest flight of 1.5 s.
    // The check before it stood at about 1.17 s, below the shortest.
    director().runFrames(framesFor(0.85f) + 1);
    EXPECT_EQ(level.levelScore, 10);
    EXPECT_EQ(level.goals[0].collected, 1) << "counted once, when the copy left";
    EXPECT_EQ(effects.sounds, std::vector<std::string>{"sounds/battle_goal_get.mp3"});
    EXPECT_EQ(level.form->getChildrenCount(), 1u) << "the copy has landed and gone; the icon stays";
}

// A goal that is already met does not take the piece, so destroy shows the death effect instead of
// a flying copy. Type 1 has a sound in its record, yet as a plain colour it plays none.
TEST_F(BoxSpriteTest, AMetGoalLetsTheDeathEffectPlayButPlainColoursStaySilent)
{
    effects.addElement(1, "sounds/red.mp3", "red_burst");
    level.goals = {{1, 1, 1}};
    openForm();
    BoxSprite* piece = place(1, 0, 0);
    piece->destroy();
    ASSERT_EQ(effects.animations.size(), 1u);
    EXPECT_EQ(effects.particleGroups, std::vector<std::string>{"red_burst"});
    EXPECT_TRUE(effects.sounds.empty());
    EXPECT_EQ(level.goals[0].collected, 1) << "all goals met: nothing counted";

    effects.addElement(10, "sounds/battle_wood_break.mp3");
    BoxSprite* block = place(10, 1, 0);
    // Switching the effect off also silences the sound in the block's record; the one animation
    // counted below is still that of the piece before.
    block->showDeathEffect = false;
    block->destroy();
    EXPECT_EQ(effects.animations.size(), 1u);
    EXPECT_TRUE(effects.sounds.empty()) << "no death effect, no sound";
}

TEST_F(BoxSpriteTest, TheDeathAnimationVariantIsDrawnAndLineSpecialsShowTheirSpineEffect)
{
    struct Case {
        CandyAndTargetID id;
        bool randomVariant;
        bool spine;
    };
    for (const Case c : {Case{3, true, false}, Case{3, false, false}, Case{62, true, true}}) {
        SCOPED_TRACE(c.id);
        effects.animations.clear();
        effects.spineEffects.clear();
        // Repeats the piece's draw in advance: from seed 7, the first value modulo 3 is the
        // expected action id. The second seeding rewinds the generator, so nothing between it and
        // showDeadEffect may draw a number.
        engine::Random::seed(7);
        const int expectedRaise = c.randomVariant ? static_cast<int>(engine::Random::next() % 3) : 0;
        engine::Random::seed(7);
        BoxSprite* piece = place(c.id, 0, 0);
        piece->randomDeathVariant = c.randomVariant;
        piece->showDeadEffect();
        if (c.spine) {
            EXPECT_TRUE(effects.animations.empty());
            EXPECT_EQ(effects.spineEffects, std::vector<CandyAndTargetID>{c.id});
        } else {
            ASSERT_EQ(effects.animations.size(), 1u);
            EXPECT_EQ(effects.animations[0].actionId, expectedRaise);
        }
        // The draw is made either way when the variant is random: the next value follows it.
        engine::Random::seed(7);
        if (c.randomVariant) engine::Random::next();
        // This is the second value after the seed for a random variant and the first one
        // otherwise. showDeadEffect must leave the generator at that point, also when it shows a
        // spine effect.
        const long next = engine::Random::next();
        engine::Random::seed(7);
        piece->showDeadEffect();
        EXPECT_EQ(engine::Random::next(), next);
    }
}

// The line special reports two ids in turn, 2 and then 51. The goal for 2 counts both times and
// the goal for 132 once, which makes three counts but two flying copies.
TEST_F(BoxSpriteTest, AVerticalLineFliesOneCopyPerGoalAndEachCountIsOfferedToEveryGoal)
{
    level.goals = {{2, 10, 0}, {132, 10, 0}};
    openForm();
    effects.addElement(2); // the copy of the counted id 2 needs its record
    BoxSprite* line = place(51, 4, 4);
    line->destroy();
    EXPECT_EQ(level.acquired, (std::vector<CandyAndTargetID>{2, 51}));
    EXPECT_EQ(level.goals[0].collected, 2) << "as 2, then as the colour of 51";
    EXPECT_EQ(level.goals[1].collected, 1);
    EXPECT_EQ(level.form->getChildrenCount(), 4u) << "two icons, two copies";
    EXPECT_EQ(effects.spineEffects, std::vector<CandyAndTargetID>{51}) << "no open goal has the id 51 itself";
}

// openForm is not called here. The goal stays at 0 while the 10 points are still credited, so the
// score does not depend on the form.
TEST_F(BoxSpriteTest, WithoutTheFormNoGoalCounts)
{
    level.goals = {{1, 10, 0}};
    place(1, 2, 2)->destroy();
    EXPECT_EQ(level.goals[0].collected, 0);
    EXPECT_EQ(level.levelScore, 10);
}

// Type 1 matches the goal and the mission, type 2 feeds the festival pool. With levelOver set,
// mission and pool stay at 0, while the score reaches 2 * 10 and the goal 1.
TEST_F(BoxSpriteTest, AfterTheLevelIsOverNothingIsReportedButScoreAndGoalsStillCount)
{
    level.goals = {{1, 10, 0}};
    openForm();
    level.levelOver = true;
    FestivalActivityManager::getInstance().poolOpen = true;
    place(2, 2, 2)->destroy();
    place(1, 2, 3)->destroy();
    EXPECT_EQ(MissionSystem::getInstance().progress, 0);
    EXPECT_EQ(FestivalActivityManager::getInstance().collectPool, 0);
    EXPECT_EQ(level.levelScore, 20);
    EXPECT_EQ(level.goals[0].collected, 1);

    // Counter-check: another type 2 piece raises the pool to 1 once the level is running, so the
    // zero above came from levelOver.
    level.levelOver = false;
    place(2, 2, 4)->destroy();
    EXPECT_EQ(FestivalActivityManager::getInstance().collectPool, 1);
}

TEST_F(BoxSpriteTest, AChargingCoverTakesTheHitAndThePieceStays)
{
    // The cover exists twice, as topId in the cell data and as a sprite added with addTop, and the
    // set-up provides both.
    board->getCellInfo(6, 6)->topId = CandyId::ChargeCover;
    BoxSprite* piece = place(3, 6, 6);
    effects.addElement(CandyId::ChargeCover);
    BoxSprite* cover = BoxSprite::create();
    ASSERT_TRUE(cover->initWithType(CandyId::ChargeCover));
    board->addTop(cover);
    cover->setPos(6, 6);
    // Puts the piece into the state of one about to go, so that the return to Idle below is a real
    // change.
    piece->state = PieceState::Destroying;

    piece->destroy();
    EXPECT_EQ(piece->state, PieceState::Idle);
    EXPECT_FALSE(piece->destroying);
    EXPECT_EQ(board->getCandy(6, 6), piece);
    EXPECT_TRUE(cover->destroying) << "the cover went through its destroy";
    EXPECT_EQ(board->getTop(6, 6), nullptr);
    EXPECT_EQ(level.levelScore, 10) << "the cover's score, not the piece's";
}

} // namespace
