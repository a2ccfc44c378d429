#pragma once

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakePieceEffects.h"
#include "tests/support/HeadlessLevelContext.h"

namespace testsupport {

// A running scene holding one board of a headless level, with fake piece looks that know
// the ids the test places.
class PieceBoardFixture : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        board = Board::create();
        scene->addChild(board);
        board->setLevelContext(&level);
        level.boards.push_back(board);
        director().stepFrame();
    }

    void TearDown() override
    {
        level.form.reset();
        level.icons.clear();
        EngineTest::TearDown();
    }

    // A piece of `id` standing at (row, col) in the element layer; the id gets a record.
    BoxSprite* place(CandyAndTargetID id, int row, int col)
    {
        if (!effects.elementByType(id)) effects.addElement(id);
        BoxSprite* piece = BoxSprite::create();
        piece->initWithType(id);
        board->addCandy(piece);
        piece->setPos(row, col);
        return piece;
    }

    // Fills every cell with a plain red piece.
    void fill(CandyAndTargetID id = 1)
    {
        for (int r = 0; r < Board::kRows; ++r)
            for (int c = 0; c < Board::kCols; ++c) place(id, r, c);
    }

    FakePieceEffects effects;
    HeadlessLevelContext level;
    Board* board = nullptr;
};

} // namespace testsupport
