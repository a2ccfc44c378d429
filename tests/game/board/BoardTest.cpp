/*
 * Builds boards from level bytes written in memory and checks the node tree and the cell data that
 * set-up leaves behind. A test edits the builder, build reads it into a Level, registers its
 * boards with the headless context and runs Board::initLevelBoards. The tests then read layers,
 * pieces, tiles, rim, portals and conveyors back from the board. Frames and image files are
 * supplied only where a test needs art, so the others show set-up without it. Cells are 76 wide,
 * so the centre of a column or row n is 38 + 76 * n.
 */
#include "game/board/Board.h"

#include "game/board/BoxSprite.h"
#include "game/board/Level.h"

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "qenCore/data/InputStream.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakePieceEffects.h"
#include "tests/support/HeadlessLevelContext.h"
#include "tests/support/LevelFileBuilder.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

using testsupport::LevelFileBuilder;
using testsupport::LevelFilePortal;

namespace {

class BoardTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The ids that the fake effects know about. A test that needs another one, such as 293,
        // has to add it before build.
        for (CandyAndTargetID id : {1, 2, 3, 40, 120, 130, 190, 291, 300, 430, 230, 231}) effects.addElement(id);
    }
    void TearDown() override
    {
        // The frame cache is shared by the whole process. Frames left in it would give tiles and a
        // rim to the test that expects missing art.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }

    // Registers a small frame for every tile and rim name, each from its own part of one texture.
    void addBoardFrames()
    {
        // Nine frames, each 4 wide and starting one pixel after the last, end at 12, inside the 16
        // pixel texture. They overlap, but no two share a rectangle.
        texture = testsupport::textureOf(testsupport::solidImage(16, 8, {200, 200, 200, 255}).get());
        std::vector<std::string> names = {"board/tile_center.png", "board/tile_center_02.png"};
        for (int i = 1; i <= 7; ++i) names.push_back("board/" + std::to_string(i) + ".png");
        float x = 0.f;
        for (const std::string& name : names) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture.get(), engine::Rect(x, 0, 4, 4)), name);
            x += 1.f;
        }
    }

    // Reads the level and sets every board up against the headless level.
    void build(const LevelFileBuilder& builder)
    {
        cc::InputStream in{builder.bytes()};
        level = Level::read(1, in);
        // A failure here leaves build only. The calling test would carry on without a level.
        ASSERT_NE(level, nullptr);
        int expected = 0;
        for (int slot = 0; slot < Level::kBoardSlots; ++slot) {
            // Empty slots are added as well, so that a position in this list stays equal to the
            // slot number.
            context.boards.push_back(level->getBoard(slot));
            if (level->getBoard(slot)) ++expected;
        }
        // Runs after the loop because set-up is handed the context, and a portal may lead to
        // another board that must already be listed there.
        EXPECT_EQ(Board::initLevelBoards(*level, &context), expected);
    }
    Board* board(int slot = 0) const { return level->getBoard(slot); }

    // Children of the board itself at depth 3 that are sprites of the given frame.
    static int tilesOf(const Board* b, const std::string& frame)
    {
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        int count = 0;
        for (engine::Node* child : b->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The board's layers are children too, so both the sprite type and the depth are
            // tested. The null check comes first because the cast fails for plain nodes.
            if (sprite && child->getLocalZOrder() == Board::kTileZ && sprite->isFrameDisplayed(wanted)) ++count;
        }
        return count;
    }

    testsupport::FakePieceEffects effects;
    // Declared before the level and therefore destroyed after it, so the boards never outlive the
    // context they were given.
    testsupport::HeadlessLevelContext context;
    std::unique_ptr<Level> level;
    // Held by the test so that the filtering of the shared texture can be read after set-up.
    engine::RefPtr<engine::Texture2D> texture;
};

// A small level whose only drop colours are 1, 2 and 3 with equal weight, which is why random
// pieces must fall in that range. It is returned by value, so each test edits its own copy.
LevelFileBuilder oneBoard()
{
    LevelFileBuilder builder;
    builder.header(7, 8).colourCount(3).seed(99).moves(20).starScores(1, 2, 3);
    builder.addDropWeight(1, 1).addDropWeight(2, 1).addDropWeight(3, 1);
    builder.addBoard(0, 0);
    return builder;
}

TEST_F(BoardTest, SetUpMakesEightLayersAtTheirDepthsAboveTheTiles)
{
    addBoardFrames();
    build(oneBoard());
    Board* b = board();
    const std::map<int, engine::Node*> layers = {
        {4, b->getExitLayer()},  {5, b->getBottomLayer()},       {6, b->getElementLayer()}, {7, b->getTopLayer()},
        {8, b->getCoverLayer()}, {9, b->getRimLayer()}, {10, b->getPropPreviewLayer()}, {11, b->getEffectLayer()}};
    for (const auto& [z, layer] : layers) {
        ASSERT_NE(layer, nullptr) << z;
        EXPECT_EQ(layer->getParent(), b) << z;
        EXPECT_EQ(layer->getLocalZOrder(), z);
    }
    // 81 cells in a checkerboard make 41 tiles of one kind and 40 of the other.
    EXPECT_EQ(tilesOf(b, "board/tile_center.png"), 41);
    EXPECT_EQ(tilesOf(b, "board/tile_center_02.png"), 40);
    // Set-up may run again on the same board. The exit layer is counted to show that existing
    // layers are kept.
    b->initBoard(&context);
    EXPECT_EQ(std::count_if(b->getChildren().begin(), b->getChildren().end(),
                            [](engine::Node* n) { return n->getLocalZOrder() == Board::kExitLayerZ; }),
              1)
        << "a second set-up makes no second layer";
}

TEST_F(BoardTest, EachCellFieldBuildsItsPieceInItsLayer)
{
    LevelFileBuilder builder = oneBoard();
    auto& cells = builder.board(0);
    // The fields start with the exists flag, the element id, the bottom id and the top id. Here
    // that gives a 2 on floor 40 under cover 120.
    cells.cell(0, 0) = {1, 2, 40, 120, 0};  // colour on ice under a mask
    cells.cell(0, 1) = {1, 300, 130, 0, 0}; // walker on a golden floor
    cells.cell(0, 2) = {1, 190, 0, 430, 0}; // colour ball under a charging cover
    cells.cell(0, 3) = {1, 5000, 0, 0, 0};  // an id with no kind
    cells.cell(0, 4) = {1, -1, 0, 0, 0};
    cells.cell(0, 5) = {1, 40, 0, 0, 0};    // a floor id in the element field
    // The ids are filled in on purpose: the cleared exists flag alone must suppress all three
    // pieces.
    cells.cell(1, 0) = {0, 1, 40, 120, 0};  // a hole: nothing at all
    build(builder);
    Board* b = board();

    // Only the first three cells of row 0 yield a piece. 5000, -1 and the floor id 40 are refused,
    // and the untouched cells hold 0.
    ASSERT_EQ(b->candies().size(), 3u) << "0 and -1 cells get no piece at set-up";
    EXPECT_EQ(b->getCandy(0, 0)->type, 2);
    EXPECT_EQ(b->getCandy(0, 0)->getParent(), b->getElementLayer());
    EXPECT_EQ(b->getBottom(0, 0)->getParent(), b->getBottomLayer());
    EXPECT_EQ(b->getTop(0, 0)->getParent(), b->getTopLayer());
    EXPECT_EQ(b->getTop(0, 0)->type, 120);
    EXPECT_EQ(b->getCandy(0, 1)->getLocalZOrder(), Board::kWalkerZ) << "walkers stand above the other pieces";
    EXPECT_EQ(b->getCandy(0, 2)->type, 190);
    EXPECT_EQ(b->getTop(0, 2)->type, 430);
    for (int col : {3, 4, 5}) EXPECT_EQ(b->getCandy(0, col), nullptr) << col;
    EXPECT_EQ(b->getCandy(1, 0), nullptr);
    EXPECT_EQ(b->getBottom(1, 0), nullptr);
    EXPECT_EQ(b->getTop(1, 0), nullptr);
    EXPECT_EQ(b->walkers().size(), 1u);
    EXPECT_EQ(b->chargeCovers().size(), 1u);
    EXPECT_TRUE(b->conveyors().empty());
    EXPECT_TRUE(b->hasColorBalls());
    EXPECT_FALSE(b->hasButterflies());
    EXPECT_EQ(b->getCandy(0, 0)->getPosition().x, 38.f);
    EXPECT_EQ(b->getBottom(0, 1)->type, 130);
    // Set-up itself reports the golden floor, and exactly once, since a second report would count
    // the goal twice.
    EXPECT_EQ(std::count(context.acquired.begin(), context.acquired.end(), 130), 1)
        << "a golden floor counts for its goal when it is made";
    EXPECT_EQ(context.targetInfoUpdates, 1);
}

TEST_F(BoardTest, FactoriesRefuseIdsOfOtherLayersAndRandomPiecesComeFromThePool)
{
    build(oneBoard());
    Board* b = board();
    EXPECT_EQ(b->createBoxSprite(5000), nullptr);
    EXPECT_EQ(b->createBoxSprite(40), nullptr);
    EXPECT_EQ(b->createBottomSprite(1), nullptr);
    EXPECT_EQ(b->createTopSprite(40), nullptr);
    // A refused id must leave no trace in the board's list of pieces.
    EXPECT_TRUE(b->candies().empty());
    // Id 0 asks for a random colour. Twenty draws make a value outside the pool likely to show up.
    for (int i = 0; i < 20; ++i) {
        BoxSprite* piece = b->createBoxSprite(0);
        ASSERT_NE(piece, nullptr);
        EXPECT_GE(piece->type, 1);
        EXPECT_LE(piece->type, 3);
    }
    // The pool comes from the level data, so without it a random piece cannot be chosen and null
    // is returned.
    b->setLevelData(nullptr);
    EXPECT_EQ(b->createBoxSprite(0), nullptr) << "no colour pool without level data";
}

TEST_F(BoardTest, HolesGetNoTileAndTreasureExitsShowTheirMarker)
{
    testsupport::ResourceFolder folder;
    folder.write("img/blocks.png", testsupport::pngBytes(*testsupport::solidImage(4, 4, {1, 2, 3, 255})));
    addBoardFrames();
    LevelFileBuilder builder = oneBoard();
    auto& cells = builder.board(0);
    // Turns the whole board into holes first, so the two cells enabled afterwards are the only
    // playable ones.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) cells.cell(row, col).exists = 0;
    cells.cell(0, 0).exists = 1;
    cells.cell(0, 1).exists = 1;
    // The first argument is the column: the second exit is at column 5, row 0, which the marker's
    // x of 418 confirms below.
    cells.addExit(0, 0).addExit(5, 0); // one playable exit, one on a hole
    build(builder);
    Board* b = board();
    EXPECT_FALSE(b->hasPlayableCells()) << "two cells are not enough to play";
    EXPECT_EQ(tilesOf(b, "board/tile_center.png") + tilesOf(b, "board/tile_center_02.png"), 2);
    EXPECT_EQ(tilesOf(b, "board/tile_center_02.png"), 1) << "parity flips cell by cell";
    // Both exits get a marker, the one on a hole included.
    ASSERT_EQ(b->getExitLayer()->getChildrenCount(), 2u);
    const engine::Node* holeMarker = b->getExitLayer()->getChildren()[1];
    EXPECT_EQ(holeMarker->getPosition().x, 38.f + 5 * 76.f);
    EXPECT_FLOAT_EQ(holeMarker->getScale(), 0.8f);
}

TEST_F(BoardTest, TheRimFramesComeFromThePlanWithSharpFiltering)
{
    addBoardFrames();
    LevelFileBuilder builder = oneBoard();
    builder.board(0).cell(4, 4).exists = 0;
    build(builder);
    engine::Node* rim = board()->getRimLayer();
    // A whole edge is two halves per cell plus a corner at each end, with one inner corner
    // at each corner of the hole.
    EXPECT_EQ(rim->getChildrenCount(), 4u * 18u + 4u + 4u);
    // All rim frames were cut from this one texture, so switching off smoothing for the rim shows
    // up on it.
    EXPECT_FALSE(texture->isAntiAlias());
}

TEST_F(BoardTest, PortalsDecorateBothEndsAndFlowsLinkTheirCells)
{
    LevelFileBuilder builder = oneBoard();
    builder.addBoard(1, 1);
    builder.board(0).cell(8, 4).flowDirection = 203;
    builder.board(1).cell(0, 4).flowDirection = 204;
    builder.board(0).cell(3, 3).flowDirection = 202;
    // Two triples of board, column and row: the entrance at row 0 of board 1, then the exit at row
    // 8 of board 0.
    builder.addPortal(0, LevelFilePortal{1, 4, 0, 0, 4, 8});
    build(builder);
    const CellInfo* exit = board(0)->getCellInfo(8, 4);
    ASSERT_NE(exit->portalFrom, nullptr);
    // Direction 202 at (3, 3) points to the next column, so (3, 4) records where its pieces come
    // from.
    EXPECT_EQ(board(0)->getCellInfo(3, 4)->flowFrom, board(0)->getCellInfo(3, 3));
    EXPECT_EQ(effects.particleGroups, (std::vector<std::string>{"get_out", "get_in"}));

    // The board's children that are neither its layers nor sprites, at that rotation.
    const auto decorationsAt = [](Board* b, float rotation) {
        // The layers have to be left out by hand: they are unrotated like the entrance decorations
        // and would be counted with them. The sprite test does the same for the tiles.
        const engine::Node* layers[] = {b->getExitLayer(), b->getBottomLayer(), b->getElementLayer(),
                                        b->getTopLayer(), b->getCoverLayer(), b->getRimLayer(),
                                        b->getPropPreviewLayer(), b->getEffectLayer()};
        std::vector<engine::Node*> found;
        for (engine::Node* child : b->getChildren())
            if (child->getRotation() == rotation && !dynamic_cast<engine::Sprite*>(child) &&
                std::find(std::begin(layers), std::end(layers), child) == std::end(layers))
                found.push_back(child);
        return found;
    };
    // The exit only knows the entrance cell, so its board is found through the index stored there.
    Board* entranceBoard = context.boardAt(exit->portalFrom->boardIndex);
    ASSERT_NE(entranceBoard, nullptr);
    const auto atExit = decorationsAt(board(0), 180.f);
    ASSERT_EQ(atExit.size(), 2u) << "particles and animation at the exit";
    // Row 8 is centred at 646, and the decoration sits 30 below it, at 616.
    EXPECT_EQ(atExit[0]->getPosition().y, 38.f + 8 * 76.f - 30.f);
    EXPECT_EQ(atExit[0]->getLocalZOrder(), 7);
    const auto atEntrance = decorationsAt(entranceBoard, 0.f);
    ASSERT_EQ(atEntrance.size(), 2u) << "particles and animation at the entrance";
    EXPECT_EQ(atEntrance[0]->getLocalZOrder(), 11) << "the entrance particles";
    EXPECT_EQ(atEntrance[1]->getLocalZOrder(), 7);
    EXPECT_EQ(atEntrance[0]->getPosition().y, 38.f - 30.f);
}

TEST_F(BoardTest, MissingArtLeavesABoardWithoutTilesRimOrCoverAndDoesNotCrash)
{
    LevelFileBuilder builder = oneBoard();
    // A hole, a conveyor and an exit each ask for art that was not supplied. The pictures are
    // skipped, but the bottom piece and the conveyor list must still be built.
    builder.board(0).cell(4, 4).exists = 0;
    builder.board(0).cell(2, 2).bottomId = 291;
    builder.board(0).addExit(3, 3);
    build(builder);
    Board* b = board();
    EXPECT_EQ(b->getRimLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(b->getExitLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(tilesOf(b, "board/tile_center.png"), 0);
    b->drawBGCoverImage(false);
    EXPECT_EQ(b->getCoverLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(b->getBottom(2, 2)->type, 291);
    EXPECT_EQ(b->conveyors().size(), 1u);
}

TEST_F(BoardTest, TheBackgroundCoverHidesTheFourSidesAndEveryHole)
{
    testsupport::ResourceFolder folder;
    folder.write("img/towerbg.jpg", testsupport::pngBytes(*testsupport::solidImage(1200, 1200, {9, 9, 9, 255})));
    LevelFileBuilder builder = oneBoard();
    builder.board(0).cell(4, 4).exists = 0;
    builder.board(0).cell(0, 8).exists = 0;
    build(builder);
    Board* b = board();
    b->drawBGCoverImage(true);
    // Nine pieces for each of the four sides plus one for each of the two holes.
    ASSERT_EQ(b->getCoverLayer()->getChildrenCount(), 4u * 9u + 2u);
    // The first two pieces lie one cell beyond the board: 38 - 76 = -38 below it and 38 + 9 * 76 =
    // 722 above it.
    EXPECT_EQ(b->getCoverLayer()->getChildren()[0]->getPosition().y, -38.f);
    EXPECT_EQ(b->getCoverLayer()->getChildren()[1]->getPosition().y, 722.f);
    // Drawing again has to replace the earlier pieces, otherwise the count would be 76.
    b->drawBGCoverImage(true);
    EXPECT_EQ(b->getCoverLayer()->getChildrenCount(), 38u) << "drawn again, not doubled";
    b->clearBGCoverImage();
    EXPECT_EQ(b->getCoverLayer()->getChildrenCount(), 0u);
}

TEST_F(BoardTest, NodesJoinTheTopOrPreviewLayerOnlyOnPlayableCells)
{
    LevelFileBuilder builder = oneBoard();
    builder.board(0).cell(1, 1).exists = 0;
    build(builder);
    Board* b = board();
    // The test's own reference keeps the node alive through the refused calls, when it has no
    // parent.
    engine::RefPtr<engine::Node> node = engine::Node::create();
    EXPECT_FALSE(b->addToLayerWithPos(node.get(), 1, 1, 7)) << "a hole";
    EXPECT_FALSE(b->addToLayerWithPos(node.get(), 9, 0, 7)) << "outside";
    EXPECT_FALSE(b->addToLayerWithPos(node.get(), 2, 2, 6)) << "another order";
    EXPECT_EQ(node->getParent(), nullptr);
    // The arguments are row, then column: row 2, column 3 gives x = 266 and y = 190. Order 10
    // selects the preview layer.
    ASSERT_TRUE(b->addToLayerWithPos(node.get(), 2, 3, 10));
    EXPECT_EQ(node->getParent(), b->getPropPreviewLayer());
    EXPECT_EQ(node->getPosition().x, 38.f + 3 * 76.f);
    EXPECT_EQ(node->getPosition().y, 38.f + 2 * 76.f);
}

} // namespace

namespace {

TEST_F(BoardTest, StraightConveyorsCastShadowsBeyondOpenEndsOnly)
{
    testsupport::ResourceFolder folder;
    for (const char* name : {"img/conveyor_shadow_left.png", "img/conveyor_shadow_right.png", "img/conveyor_shadow_up.png",
                             "img/conveyor_shadow_down.png"})
        folder.write(name, testsupport::pngBytes(*testsupport::solidImage(4, 4, {1, 1, 1, 255})));
    // Not among the ids registered in SetUp, so it has to be added before the board is built.
    effects.addElement(293);
    LevelFileBuilder builder = oneBoard();
    builder.board(0).cell(2, 2).bottomId = 291;
    builder.board(0).cell(2, 3).bottomId = 291; // a belt of two: shadows only at its two ends
    builder.board(0).cell(8, 6).bottomId = 293; // on the top row: nothing above it
    build(builder);
    std::vector<engine::Vec2> shadows;
    // Conveyor pieces share this layer with their shadows. Whatever is not a BoxSprite is taken as
    // a shadow.
    for (engine::Node* child : board()->getBottomLayer()->getChildren())
        if (!dynamic_cast<BoxSprite*>(child)) shadows.push_back(child->getPosition());
    // Two belts have four ends, but the upper end on row 8 points off the board and casts nothing.
    ASSERT_EQ(shadows.size(), 3u);
    // A shadow lies 71 from the centre of the belt's end cell. The pair in row 2 gives x = 119 and
    // x = 337, and the belt on row 8 gives y = 575.
    const float cell = 76.f, beyond = 38.f + 33.f;
    EXPECT_EQ(shadows[0].x, 38.f + 2 * cell - beyond);
    EXPECT_EQ(shadows[1].x, 38.f + 3 * cell + beyond);
    EXPECT_EQ(shadows[2].y, 38.f + 8 * cell - beyond);
    // The list counts cells and not belts: two for the pair and one for the single cell.
    EXPECT_EQ(board()->conveyors().size(), 3u);
}

} // namespace
