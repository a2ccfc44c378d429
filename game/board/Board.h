#pragma once

#include "game/board/CellInfo.h"

#include "engine/scene/Node.h"

#include <array>

// One 9 x 9 board of a level. So far it owns its 81 cells, which the level file reader
// fills; pieces, layers and play come with the board's set-up.
class Board : public engine::Node {
public:
    static constexpr int kRows = 9;
    static constexpr int kCols = 9;
    static constexpr int kCellCount = kRows * kCols;

    // An empty board (auto-released) whose cells are all zero.
    static Board* create();

    // Background flashes (PlayEffectLogic::showBackgroundEffect): a cell can flash when its
    // piece can move; its flag is set while a flash plays on it. Outside the board: false,
    // and setting does nothing.
    bool isCanShowBgEffect(int row, int col) const;
    bool getBgEffectFlag(int row, int col) const;
    void setBgEffectFlag(int row, int col, bool showing);

    // The cell at (row, col), or null outside rows and columns 0-8.
    CellInfo* getCellInfo(int row, int col);
    const CellInfo* getCellInfo(int row, int col) const;

    // All cells, row-major: cell (row r, column c) is entry 9r + c.
    std::array<CellInfo, kCellCount>& cells() { return _cells; }
    const std::array<CellInfo, kCellCount>& cells() const { return _cells; }

protected:
    Board() = default;
    std::array<bool, kCellCount> _bgEffectFlags{};

private:
    std::array<CellInfo, kCellCount> _cells{};
};
