#pragma once

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "game/board/BoxSpriteFactory.h"

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakePieceEffects.h"
#include "tests/support/SpriteBoardPicture.h"
#include "tests/support/HeadlessLevelContext.h"

#include <string>
#include <vector>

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

    // A piece of the id's own class in the layer its kind stands in, its cell field set;
    // the id gets a record.
    BoxSprite* put(CandyAndTargetID id, int row, int col)
    {
        if (!effects.elementByType(id)) effects.addElement(id);
        BoxSprite* piece = createBoxSpriteForId(id);
        if (!piece) return nullptr;
        CellInfo* cell = board->getCellInfo(row, col);
        switch (CandyId::layerOf(id)) {
        case CandyLayer::Bottom:
            board->addBottom(piece);
            cell->bottomId = id;
            break;
        case CandyLayer::Top:
            board->addTop(piece);
            cell->topId = id;
            break;
        default: board->addCandy(piece); break;
        }
        piece->setPos(row, col);
        return piece;
    }

    // The pieces, floors, covers and holes of a board picture, each piece of its own class
    // (tests/support/SpriteBoardPicture.h).
    void drawBoard(const std::vector<std::string>& lines) { testsupport::putPicture(*board, effects, lines); }

    // Replaces the board by an empty one in the same scene and level slot.
    void replaceBoard()
    {
        engine::Node* scene = board->getParent();
        board->removeFromParent();
        board = Board::create();
        scene->addChild(board);
        board->setLevelContext(&level);
        level.boards[0] = board;
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i) director().stepFrame();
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
