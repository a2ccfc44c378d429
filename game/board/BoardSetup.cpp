// Building a board from its cells: tiles, pieces, exit markers, portals, flow links, the
// rim, conveyor shadows and the background cover.
#include "game/board/Board.h"
#include "game/board/BoxSpriteFactory.h"

#include "game/board/BoardRim.h"
#include "game/board/BoxSprite.h"
#include "game/board/ILevelContext.h"
#include "game/board/Level.h"
#include "game/board/PieceEffects.h"
#include "game/board/PieceKindRules.h"
#include "game/board/PieceKinds.h"
#include "game/data/RDElementData.h"
#include "game/data/StartupConfig.h"

#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {

constexpr const char* kTileFrame = "board/tile_center.png";
constexpr const char* kTileFrameAlternate = "board/tile_center_02.png";
constexpr const char* kExitImage = "img/blocks.png";
constexpr float kExitScale = 0.8f;
constexpr int kPortalDepth = 7;
constexpr int kPortalEntranceParticleDepth = 11;
constexpr CandyAndTargetID kPortalEntranceElement = 230;
constexpr CandyAndTargetID kPortalExitElement = 231;
// The two offsets differ: ends that flow across columns sit 28 from the cell centre, ends that
// flow across rows 30.
constexpr float kPortalSideOffset = 28.f; // across columns
constexpr float kPortalRowOffset = 30.f;  // across rows
constexpr float kShadowDistance = 33.f;   // beyond the end of a straight conveyor
constexpr int kRimDepth = 1;

engine::Vec2 cellCentre(int row, int col) { return BoxSprite::cellCentre(row, col); }

// The rotation and the offset at the exit of a portal decoration for a cell's flow
// direction; the entrance takes the opposite offset. False for no flow direction.
bool portalPlacement(int flowDirection, float& rotation, engine::Vec2& exitOffset)
{
    // The exit offset points against the flow, to the side where pieces come in. For a flow
    // towards a higher row the direction is +y, so the exit decoration sits 30 below the cell
    // centre and is turned by 180 degrees.
    switch (flowDirection) {
    case FlowDirection::TowardsLowerColumn: rotation = 90.f; exitOffset = {kPortalSideOffset, 0.f}; return true;
    case FlowDirection::TowardsHigherColumn: rotation = 270.f; exitOffset = {-kPortalSideOffset, 0.f}; return true;
    case FlowDirection::TowardsHigherRow: rotation = 180.f; exitOffset = {0.f, -kPortalRowOffset}; return true;
    case FlowDirection::TowardsLowerRow: rotation = 0.f; exitOffset = {0.f, kPortalRowOffset}; return true;
    // Both outputs are written here as well. showPortalEnd ignores the returned bool, so a portal
    // cell with no flow direction still gets its decoration, unrotated and on the cell centre.
    default: rotation = 0.f; exitOffset = {}; return false;
    }
}

// One portal end: its particle group and the looping animation of its element record.
void showPortalEnd(Board* board, const CellInfo& cell, bool exit)
{
    float rotation = 0.f;
    engine::Vec2 offset;
    portalPlacement(cell.flowDirection, rotation, offset);
    // The entrance belongs on the side where pieces leave the cell, downstream. With a flow
    // towards a lower row the exit offset (0, 30) becomes (0, -30).
    if (!exit) offset = engine::Vec2(-offset.x, -offset.y);
    const engine::Vec2 centre = cellCentre(cell.row, cell.col);
    const engine::Vec2 at{centre.x + offset.x, centre.y + offset.y};
    PieceEffects& effects = PieceEffects::current();
    // Particles and animation share one position and rotation. Either may be null, in which case
    // the other is still shown.
    const auto place = [&](engine::Node* node, int depth) {
        if (!node) return;
        node->setPosition(at);
        node->setRotation(rotation);
        board->addChild(node, depth);
    };
    // Only the entrance particles get the higher depth of 11; the exit particles and both looping
    // animations use 7.
    place(effects.createParticleGroupByName(exit ? "get_out" : "get_in"), exit ? kPortalDepth : kPortalEntranceParticleDepth);
    if (const qen::Element* record = effects.elementByType(exit ? kPortalExitElement : kPortalEntranceElement)) {
        place(effects.createLoopingAnimation(record->f1), kPortalDepth);
    }
}

// Of these four ids, 293 and 297 run along a column and 291 and 295 along a row;
// drawConveyorShadows makes that split.
bool isStraightConveyor(CandyAndTargetID id) { return id == 291 || id == 293 || id == 295 || id == 297; }

} // namespace

BoxSprite* Board::createPiece(CandyAndTargetID id)
{
    // The piece class of the id's kind; null for ids with no kind or no element record.
    return createBoxSpriteForId(id);
}

// Id 0 asks for a random normal colour, which needs level data; without it the result is null. The
// new piece is registered with the board but has no cell yet, so the caller has to call setPos, as
// initBoard and makeSpecial do.
BoxSprite* Board::createBoxSprite(CandyAndTargetID id)
{
    if (id == 0) {
        if (!_levelData) return nullptr;
        id = _levelData->getRandNormalColorId();
    }
    // Checked after the random draw, so a drawn id has to pass too. An id of another layer is
    // refused before any piece is created.
    if (CandyId::layerOf(id) != CandyLayer::Element) return nullptr;
    BoxSprite* piece = createPiece(id);
    if (!piece) return nullptr;
    addCandy(piece);
    if (CandyId::isWalker(id)) {
        piece->setLocalZOrder(kWalkerZ);
        _walkers.emplace_back(piece);
    }
    if (id == CandyId::InfectionSource) _infectionSources.emplace_back(piece);
    if (CandyId::isColorChangeBall(id)) _hasColorBalls = true;
    if (CandyId::isButterfly(id)) _hasButterflies = true;
    return piece;
}

BoxSprite* Board::createBottomSprite(CandyAndTargetID id)
{
    if (CandyId::layerOf(id) != CandyLayer::Bottom) return nullptr;
    BoxSprite* piece = createPiece(id);
    if (!piece) return nullptr;
    addBottom(piece);
    if (CandyId::isConveyor(id)) _conveyors.emplace_back(piece);
    // A golden floor on the board counts towards its goal the moment it exists.
    if (id == CandyId::GoldenFloor && _level) {
        // Floors placed during set-up are counted here too, because initBoard stores the level
        // before it creates the first piece.
        _level->onCandyAcquired(id);
        _level->updateTargetInfo();
    }
    return piece;
}

BoxSprite* Board::createTopSprite(CandyAndTargetID id)
{
    if (CandyId::layerOf(id) != CandyLayer::Top) return nullptr;
    BoxSprite* piece = createPiece(id);
    if (!piece) return nullptr;
    addTop(piece);
    if (id == CandyId::ChargeCover) _chargeCovers.emplace_back(piece);
    return piece;
}

// Only the top and the prop preview z orders name a layer here; any other value gives false. On
// false the node was not added anywhere and stays with the caller. Holes are refused as well as
// cells off the board.
bool Board::addToLayerWithPos(engine::Node* node, int row, int col, int boardZOrder)
{
    const CellInfo* cell = getCellInfo(row, col);
    if (!node || !cell || cell->isHole) return false;
    engine::Node* layer = boardZOrder == kTopLayerZ ? _topLayer.get()
                          : boardZOrder == kPropPreviewLayerZ ? _propPreviewLayer.get()
                                                               : nullptr;
    if (!layer) return false;
    node->setPosition(cellCentre(row, col));
    layer->addChild(node);
    return true;
}

void Board::initBoard(ILevelContext* level)
{
    // A null level keeps the one stored earlier. This must come before the cell loop, where golden
    // floors and portals to other boards use the level.
    if (level) _level = level;
    makeLayer(_exitLayer, kExitLayerZ);
    makeLayer(_coverLayer, kCoverLayerZ);
    makeLayer(_rimLayer, kRimLayerZ);
    makeLayer(_propPreviewLayer, kPropPreviewLayerZ);
    makeLayer(_effectLayer, kEffectLayerZ);
    bool parity = true;
    int playable = 0;
    for (int index = 0; index < kCellCount; ++index) {
        // Positions come from the cell's place in the board, whatever its fields say.
        CellInfo& cell = _cells[static_cast<std::size_t>(index)];
        const int row = index / kCols, col = index % kCols;
        // The parity flips for every index, holes included, so it has to happen before the hole
        // check. As a row has 9 cells, an odd number, this gives a chequered pattern: index 0 gets
        // the first tile, index 1 the alternate, and index 9 (row 1, column 0) the alternate
        // again.
        const bool tileParity = parity;
        parity = !parity;
        // Handled before the hole check, so an exit that is a hole still shows its marker.
        if (cell.isTreasureExit) {
            if (engine::Sprite* marker = engine::Sprite::create(kExitImage)) {
                marker->setScale(kExitScale);
                marker->setPosition(cellCentre(row, col));
                _exitLayer->addChild(marker);
            }
        }
        if (cell.isHole) continue;
        ++playable;
        if (engine::Sprite* tile = engine::Sprite::createWithSpriteFrameName(tileParity ? kTileFrame : kTileFrameAlternate)) {
            tile->setPosition(cellCentre(row, col));
            addChild(tile, kTileZ);
        }
        const auto put = [&](BoxSprite* piece) {
            if (piece) piece->setPos(row, col);
        };
        // The test for a positive id matters: createBoxSprite would turn 0 into a random colour,
        // and a cell meant to be empty would be filled.
        if (cell.elementId > 0) put(createBoxSprite(cell.elementId));
        if (cell.bottomId > 0) put(createBottomSprite(cell.bottomId));
        if (cell.topId > 0) put(createTopSprite(cell.topId));
        if (cell.portalFrom) addPortalDecoration(cell);
    }
    // At least three cells must not be holes: 2 gives false, 3 gives true.
    _hasPlayableCells = playable > 2;
    initAllPassCellInfo();
    // Once every piece stands: the walkers' creation cells and the charging covers' kinds.
    for (BoxSprite* walker : findElfs())
        if (auto* elf = dynamic_cast<ElfBoxSprite*>(walker)) elf->initCreateCellData();
    initAllChargeWithCreateData();
    drawRim();
    drawConveyorShadows();
    _locked = false;
}

int Board::initLevelBoards(const Level& levelData, ILevelContext* level)
{
    int count = 0;
    for (int slot = 0; slot < Level::kBoardSlots; ++slot) {
        Board* board = levelData.getBoard(slot);
        if (!board) continue;
        // Set before initBoard, so that createBoxSprite can draw random colours from the moment
        // pieces are created.
        board->setLevelData(&levelData);
        board->initBoard(level);
        ++count;
    }
    return count;
}

void Board::initAllPassCellInfo()
{
    // Each cell with a flow direction writes itself into the neighbour it flows to: a cell at row
    // 4, column 3 flowing towards a lower row becomes the flowFrom of row 3, column 3. If two
    // cells flow into the same neighbour, the one with the higher index wins. A flow that leaves
    // the board links nothing. The links are pointers into this board's own cells.
    for (int index = 0; index < kCellCount; ++index) {
        CellInfo& cell = _cells[static_cast<std::size_t>(index)];
        int dr = 0, dc = 0;
        switch (cell.flowDirection) {
        case FlowDirection::TowardsLowerColumn: dc = -1; break;
        case FlowDirection::TowardsHigherColumn: dc = 1; break;
        case FlowDirection::TowardsHigherRow: dr = 1; break;
        case FlowDirection::TowardsLowerRow: dr = -1; break;
        default: continue;
        }
        if (CellInfo* next = getCellInfo(index / kCols + dr, index % kCols + dc)) next->flowFrom = &cell;
    }
}

// The cell must have a portalFrom, which is read without a check; initBoard calls this only for
// such cells.
void Board::addPortalDecoration(const CellInfo& exit)
{
    showPortalEnd(this, exit, true);
    const CellInfo* entrance = exit.portalFrom;
    // An entrance on another board can only be found through the level; without one, just the exit
    // end is drawn.
    Board* entranceBoard = entrance->boardIndex == exit.boardIndex ? this
                           : _level                                ? _level->boardAt(entrance->boardIndex)
                                                                   : nullptr;
    // showPortalEnd adds to the board node itself and not to a layer made by initBoard, so the
    // entrance's board may still be waiting for its own set-up.
    if (entranceBoard) showPortalEnd(entranceBoard, *entrance, false);
}

void Board::drawRim()
{
    // Frames are added without removing earlier ones, so a second call on the same layer would
    // draw the rim twice.
    for (const RimPiece& piece : planBoardRim(_cells)) {
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(rimFrameName(piece.frame));
        if (!frame) continue;
        // The rim's thin lines stay sharp when scaled.
        if (engine::Texture2D* texture = frame->getTexture()) texture->setAliasTexParameters();
        frame->setFlippedX(piece.flipX);
        frame->setPosition(piece.position);
        _rimLayer->addChild(frame, kRimDepth);
    }
}

void Board::drawConveyorShadows()
{
    // False off the board, so a conveyor that ends at the board's edge casts no shadow there. A
    // hole without a conveyor id does count as a free neighbour.
    const auto carriesNoConveyor = [this](int row, int col) {
        const CellInfo* cell = getCellInfo(row, col);
        return cell && !CandyId::isConveyor(cell->bottomId);
    };
    const float beyond = BoxSprite::kCellSize / 2 + kShadowDistance;
    for (int index = 0; index < kCellCount; ++index) {
        const CellInfo& cell = _cells[static_cast<std::size_t>(index)];
        const int row = index / kCols, col = index % kCols;
        if (cell.isHole || !isStraightConveyor(cell.bottomId)) continue;
        const bool vertical = cell.bottomId == 293 || cell.bottomId == 297;
        const int dr = vertical ? 1 : 0, dc = vertical ? 0 : 1;
        const engine::Vec2 centre = cellCentre(row, col);
        // Side 1 is the higher row or column. For id 293 in row 4 it looks at row 5 and, if no
        // conveyor is there, puts the "up" shadow above the cell; side -1 does the same with row 3
        // and "down".
        for (int side : {1, -1}) {
            if (!carriesNoConveyor(row + side * dr, col + side * dc)) continue;
            const char* image = vertical ? (side > 0 ? "img/conveyor_shadow_up.png" : "img/conveyor_shadow_down.png")
                                         : (side > 0 ? "img/conveyor_shadow_right.png" : "img/conveyor_shadow_left.png");
            engine::Sprite* shadow = engine::Sprite::create(image);
            if (!shadow) continue;
            shadow->setPosition({centre.x + static_cast<float>(side * dc) * beyond, centre.y + static_cast<float>(side * dr) * beyond});
            _bottomLayer->addChild(shadow);
        }
    }
}

void Board::drawBGCoverImage(bool towerMode)
{
    if (!_coverLayer) return;
    // Clearing first lets a repeated call replace the old squares. If the texture then fails to
    // load, the layer stays empty.
    clearBGCoverImage();
    const char* file = backgroundImage(towerMode);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture) return;
    const engine::Size imageSize = texture->getContentSize();
    const engine::Vec2 offset = StartupConfig::getInstance().convertToAdaptivePos(imageSize);
    const float size = BoxSprite::kCellSize;
    const auto cover = [&](engine::Vec2 at) {
        // The part of the image is chosen from where the square lies on screen now, so the squares
        // match the background only while the board keeps this position.
        const engine::Vec2 onScreen = convertToWorldSpace(at);
        // Image rows run from the top; the square's upper-left corner in the image.
        const float left = onScreen.x + offset.x - size / 2;
        // Converts from y upwards to image rows downwards. With an image height of 1000, a screen
        // y plus offset of 250 and a square of 76, the top is 1000 - (250 + 38) = 712.
        const float top = imageSize.height - (onScreen.y + offset.y + size / 2);
        engine::Sprite* square = engine::Sprite::createWithTexture(texture, engine::Rect(left, top, size, size));
        if (!square) return;
        square->setPosition(at);
        _coverLayer->addChild(square);
    };
    // These are the centres of the cells just outside the board, at index -1 and 9. They serve for
    // x as well as y, which relies on the board having as many columns as rows. The two loops
    // cover the four sides of this ring but not its corners.
    const float below = -size / 2, above = size * kRows + size / 2;
    for (int i = 0; i < kCols; ++i) {
        const float x = size / 2 + size * static_cast<float>(i);
        cover({x, below});
        cover({x, above});
    }
    for (int i = 0; i < kRows; ++i) {
        const float y = size / 2 + size * static_cast<float>(i);
        cover({below, y});
        cover({above, y});
    }
    for (int index = 0; index < kCellCount; ++index)
        if (_cells[static_cast<std::size_t>(index)].isHole) cover(cellCentre(index / kCols, index % kCols));
}

void Board::clearBGCoverImage()
{
    if (_coverLayer) _coverLayer->removeAllChildrenWithCleanup(true);
}
