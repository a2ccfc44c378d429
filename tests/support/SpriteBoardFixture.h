#pragma once

#include "game/board/Board.h"
#include "game/board/Level.h"
#include "tests/support/PieceBoardFixture.h"
#include "tests/support/SpriteBoardPicture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// A sprite board of a headless level whose level data draws colours 1-6, with pieces put
// from pictures through the board's factories.
class SpriteBoardFixture : public PieceBoardFixture {
protected:
    void SetUp() override
    {
        PieceBoardFixture::SetUp();
        levelData.colourCount = 6;
        levelData.dropPool = {1, 2, 3, 4, 5, 6};
        board->setLevelData(&levelData);
    }

    // Pieces through the board's factories, so the board keeps them by kind as in play.
    void put(const BoardGrid& grid) { testsupport::putPicture(*board, effects, grid); }
    void put(const std::vector<std::string>& picture) { testsupport::putPicture(*board, effects, picture); }

    // An empty board in place of the fixture's, for a test that runs several cases; the
    // goals and the sounds heard so far are cleared too.
    void freshBoard()
    {
        board->removeFromParent();
        board = Board::create();
        director().getRunningScene()->addChild(board);
        board->setLevelContext(&level);
        board->setLevelData(&levelData);
        level.boards = {board};
        level.goals.clear();
        effects.sounds.clear();
    }

    int soundCount(const std::string& sound) const
    {
        return static_cast<int>(std::count(effects.sounds.begin(), effects.sounds.end(), sound));
    }

    Level levelData;
};

} // namespace testsupport
