#include "game/board/Board.h"

#include "game/board/BlastChain.h"
#include "game/board/BoxSprite.h"
#include "game/board/SwapRules.h"
#include "game/data/RunDataManager.h"
#include "qenCore/data/EditorDataManager.h"
#include "tests/support/GameDataFile.h"
#include "tests/support/PieceBoardFixture.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using BlastChain::framesFor;
using testsupport::PieceBoardFixture;

constexpr const char* kSwapFailSound = "sounds/swap_fail.mp3";
constexpr const char* kMoveSound = "sounds/battle_normal_move.mp3";

class BoardPlayTest : public PieceBoardFixture {
protected:
    void TearDown() override
    {
        cc::EditorDataManager::getInstance().clear();
        qen::RunDataManager::getInstance().clear();
        PieceBoardFixture::TearDown();
    }

    // General settings whose swap-fail sound (field 10) is kSwapFailSound.
    void loadGeneralSettings()
    {
        testsupport::GameDataFile file(10);
        std::vector<int16_t> kinds(20, 1);
        kinds[10] = 0;
        file.tables[4] = {"general", kinds, {}};
        std::vector<testsupport::GameDataFile::Cell> cells(20, 0);
        cells[10] = kSwapFailSound;
        file.tables[4].records.push_back({{}, cells});
        folder.write("gamedata.bin", file.bytes());
        ASSERT_TRUE(cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin"));
        qen::RunDataManager::getInstance().initDatas();
    }

    BoxSprite* at(int row, int col) const { return board->getCandy(row, col); }
    CandyAndTargetID idAt(int row, int col) const
    {
        const BoxSprite* p = at(row, col);
        return p ? p->type : 0;
    }
    int soundCount(const std::string& sound) const
    {
        return static_cast<int>(std::count(effects.sounds.begin(), effects.sounds.end(), sound));
    }
    bool waitsForRemoval(const BoxSprite* piece) const
    {
        const auto& list = board->delayBoxSprites();
        return std::any_of(list.begin(), list.end(), [piece](const auto& p) { return p.get() == piece; });
    }
    // Runs frames until every piece is at rest (at most `limit`).
    void settle(int limit = 120)
    {
        for (int i = 0; i < limit && board->getBoardState() != 0; ++i) director().stepFrame();
    }

    // Replaces the board by an empty one in the same scene and level slot.
    void freshBoard()
    {
        engine::Node* scene = board->getParent();
        board->removeFromParent();
        board = Board::create();
        scene->addChild(board);
        board->setLevelContext(&level);
        level.boards[0] = board;
    }

    testsupport::ResourceFolder folder;
};

// --- swap checks ----------------------------------------------------------------------------

TEST_F(BoardPlayTest, SwapChecksOnTheSpriteBoard)
{
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        CellPos a, b;
        int canBeSwaped;
        int canSwapCandy;
    };
    const std::vector<Case> cases = {
        {"a line forms for the moved piece", {". . 1", "1 1 2"}, {1, 2}, {0, 2}, 1, 1},
        {"only the other piece makes the line", {"2 1 1", "1 3 3"}, {1, 0}, {0, 0}, 1, 2},
        {"no line: allowed, but nothing forms", {"1 2", "3 4"}, {0, 0}, {0, 1}, 1, 0},
        {"a stick on the shared side", {"1/0/202 2"}, {0, 0}, {0, 1}, 2, -2},
        {"a box cover holds the neighbour", {"1 2/0/110"}, {0, 0}, {0, 1}, 0, -1},
        {"not neighbours", {"1 2 3"}, {0, 0}, {0, 2}, 0, 0},
        {"colour bomb onto a colour", {"80 2"}, {0, 0}, {0, 1}, 1, 3},
        {"line and bomb", {"51 72"}, {0, 0}, {0, 1}, 1, 6},
        {"a block does not move", {"1 10"}, {0, 0}, {0, 1}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshBoard();
        putPicture(c.picture);
        BoxSprite* a = at(c.a.row, c.a.col);
        BoxSprite* b = at(c.b.row, c.b.col);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(board->canBeSwaped(a, b), c.canBeSwaped);
        EXPECT_EQ(board->canSwapCandy(a, b), c.canSwapCandy);
        EXPECT_EQ(a->row, c.a.row) << "the tentative exchange leaves the pieces where they are";
        EXPECT_EQ(b->col, c.b.col);
    }
    EXPECT_EQ(board->canBeSwaped(nullptr, at(0, 0)), 0);
    EXPECT_EQ(board->canSwapCandy(at(0, 0), nullptr), -1);
}

} // namespace
