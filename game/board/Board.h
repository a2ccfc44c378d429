#pragma once

#include "game/board/CellInfo.h"

#include "game/board/CandyAndTargetID.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <array>
#include <vector>

class BoxSprite;
class ILevelContext;

// One 9 x 9 board of a level. It owns its 81 cells, which the level file reader fills, the
// three lists of pieces standing on it (floors, element pieces, covers and sticks) with the
// layers they are drawn in, and the list of destroyed pieces waiting for their removal.
// Factories, decorations and play come with the board's set-up.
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
    // The idle sparkle over the board's pieces (a draw from 0 to 19 for every plain piece).
    void RandColorTypeFlash();
    // The sparkle of one piece: nothing when `chance` is above 9.
    void RandColorFlash(BoxSprite* piece, int chance);

    // The cell at (row, col), or null outside rows and columns 0-8.
    CellInfo* getCellInfo(int row, int col);
    const CellInfo* getCellInfo(int row, int col) const;

    // All cells, row-major: cell (row r, column c) is entry 9r + c.
    std::array<CellInfo, kCellCount>& cells() { return _cells; }
    const std::array<CellInfo, kCellCount>& cells() const { return _cells; }

    // Depths of the child layers.
    static constexpr int kBottomLayerZ = 5;
    static constexpr int kElementLayerZ = 6;
    static constexpr int kTopLayerZ = 7;

    bool init() override;

    engine::Node* getBottomLayer() const { return _bottomLayer.get(); }
    engine::Node* getElementLayer() const { return _elementLayer.get(); }
    engine::Node* getTopLayer() const { return _topLayer.get(); }

    // Puts a piece into its list and layer and records this board on it.
    void addBottom(BoxSprite* piece);
    void addCandy(BoxSprite* piece);
    void addTop(BoxSprite* piece);
    // The first piece of the list whose own row and column are the cell; null when none.
    BoxSprite* getCandy(int row, int col) const;
    BoxSprite* getBottom(int row, int col) const;
    BoxSprite* getTop(int row, int col) const;
    // True for rows and columns 0-8.
    static bool inBoard(int row, int col) { return row >= 0 && row < kRows && col >= 0 && col < kCols; }

    // The destroy flow: the piece leaves the three lists and waits in the delayed list
    // until its destroy delay has passed.
    void moveToDelayBoxSpriteList(BoxSprite* piece);
    void removeFromeDelayBoxSpriteList(BoxSprite* piece);
    const std::vector<engine::RefPtr<BoxSprite>>& delayBoxSprites() const { return _delayed; }
    const std::vector<engine::RefPtr<BoxSprite>>& candies() const { return _candies; }

    // A free piece of `id` (in no list and no layer) for the flights to the goal display;
    // null when the id has no piece kind or no element record.
    BoxSprite* createAllTargetCopySprite(CandyAndTargetID id);

    // The level being played (not owned); null when the board plays outside a level.
    ILevelContext* getLevelContext() const { return _level; }
    void setLevelContext(ILevelContext* level) { _level = level; }

    // Set when an ice floor or a rock has been destroyed (the spreading rules read them).
    bool iceBroken = false;
    bool rockBroken = false;

protected:
    Board() = default;
    std::array<bool, kCellCount> _bgEffectFlags{};

private:
    using PieceList = std::vector<engine::RefPtr<BoxSprite>>;
    void addToList(PieceList& list, engine::Node* layer, BoxSprite* piece);

    std::array<CellInfo, kCellCount> _cells{};
    engine::RefPtr<engine::Node> _bottomLayer;
    engine::RefPtr<engine::Node> _elementLayer;
    engine::RefPtr<engine::Node> _topLayer;
    PieceList _bottoms;
    PieceList _candies;
    PieceList _tops;
    PieceList _delayed;
    ILevelContext* _level = nullptr;
};
