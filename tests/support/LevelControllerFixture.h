#pragma once

#include "game/board/Board.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/Level.h"
#include "game/level/LevelController.h"

#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "qenCore/data/InputStream.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakePieceEffects.h"
#include "tests/support/FlowBoardPicture.h"
#include "tests/support/HeadlessLevelLayer.h"
#include "tests/support/LevelFileBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Draws a board block from a small picture, the highest row first, in the tokens of
// flowBoardFromPicture: "#" a hole, "." an empty cell (it stays empty at the start), a
// number the piece placed there, "S" in front for a spawn cell. Every cell outside the
// picture is a hole; every cell gets the flow direction `flow`. A piece token may carry
// "/<top id>" for a cover or stick over it ("2/203", ". /203" is written "./203").
inline void drawBoardBlock(LevelFileBoard& board, const std::string& picture, int flow)
{
    const std::vector<std::vector<std::string>> rows = pictureCells(picture);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            LevelFileCell& cell = board.cell(row, col);
            cell = LevelFileCell{};
            cell.exists = 0;
            cell.elementId = -1;
            cell.flowDirection = static_cast<int16_t>(flow);
        }
    const int height = static_cast<int>(rows.size());
    for (int line = 0; line < height; ++line) {
        const int row = height - 1 - line;
        const auto& cells = rows[static_cast<std::size_t>(line)];
        for (int col = 0; col < static_cast<int>(cells.size()) && col < 9; ++col) {
            std::string token = cells[static_cast<std::size_t>(col)];
            if (token == "#") continue;
            LevelFileCell& cell = board.cell(row, col);
            cell.exists = 1;
            if (token[0] == 'S') {
                board.addSpawn(col, row);
                token.erase(0, 1);
            }
            const std::size_t slash = token.find('/');
            if (slash != std::string::npos) {
                cell.topId = static_cast<int16_t>(std::stoi(token.substr(slash + 1)));
                token.erase(slash);
            }
            if (!token.empty() && token != ".") cell.elementId = static_cast<int16_t>(std::stoi(token));
        }
    }
}

// A running scene with a game layer, fake piece looks for every id the level tests use,
// the headless in-level layer and a level controller playing a level built in code.
class LevelControllerFixture : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Random::seed(11);
        for (CandyAndTargetID id = 1; id <= 6; ++id) effects.addElement(id);
        for (CandyAndTargetID id : {10, 30, 90, 203, 230, 231, 430}) effects.addElement(id);
        for (CandyAndTargetID id = 420; id <= 425; ++id) effects.addElement(id);
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        gameLayer = engine::Node::create();
        scene->addChild(gameLayer.get());
        director().stepFrame();
    }

    void TearDown() override
    {
        controller.reset();
        gameLayer.reset();
        EngineTest::TearDown();
    }

    // The controller of the level the builder writes, not started; null when the level
    // cannot be read.
    LevelController* make(const LevelFileBuilder& builder)
    {
        cc::InputStream in{builder.bytes()};
        controller = std::make_unique<LevelController>(Level::read(1, in), &layer, gameLayer.get());
        layer.controller = controller.get();
        return controller->getLevel() ? controller.get() : nullptr;
    }
    // The same, started: the boards laid out and filled, the tour running.
    LevelController* start(const LevelFileBuilder& builder)
    {
        LevelController* c = make(builder);
        if (c) c->startLevel();
        return c;
    }
    // Frames until the tour has ended and the per-frame step runs (at most `maxFrames`).
    bool runUntilPlaying(int maxFrames = 600)
    {
        return director().runUntil([this] { return controller->isUpdating(); }, static_cast<unsigned int>(maxFrames));
    }

    Board* board(int slot = 0) const { return controller->getBoard(slot); }
    // Rows 0 to height - 1, columns 0 to width - 1 of a board as flowPictureOf draws them.
    std::string picture(int slot, int height, int width) const
    {
        return flowPictureOf(BoardSpriteView(*board(slot)), height, width);
    }

    FakePieceEffects effects;
    HeadlessLevelLayer layer;
    engine::RefPtr<engine::Node> gameLayer;
    std::unique_ptr<LevelController> controller;
};

// A level of one board with the given picture and flow, drops of one colour, 20 moves.
inline LevelFileBuilder pictureLevel(const std::string& picture, int flow = FlowDirection::TowardsLowerRow,
                                     int16_t dropId = 2)
{
    LevelFileBuilder builder;
    builder.colourCount(3).seed(5).moves(20).addDropWeight(dropId, 1);
    drawBoardBlock(builder.addBoard(0, 0), picture, flow);
    return builder;
}

} // namespace testsupport
