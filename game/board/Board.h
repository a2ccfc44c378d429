#pragma once

#include "game/board/CellInfo.h"

#include "game/board/ButterflyTargetVec.h"
#include "game/board/CandyAndTargetID.h"
#include "game/board/IBoardView.h"
#include "game/board/WalkerRules.h"

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

#include <array>
#include <memory>
#include <vector>

class BoxSprite;
struct GroupPlan;
class IBoardInteraction;
class ILevelContext;
class Level;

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

    // Depths of the child layers, and of the checker tiles (children of the board itself).
    static constexpr int kTileZ = 3;
    static constexpr int kExitLayerZ = 4;
    static constexpr int kBottomLayerZ = 5;
    static constexpr int kElementLayerZ = 6;
    static constexpr int kTopLayerZ = 7;
    static constexpr int kCoverLayerZ = 8;
    static constexpr int kRimLayerZ = 9;
    static constexpr int kPropPreviewLayerZ = 10;
    static constexpr int kEffectLayerZ = 11;
    // Walkers stand above every other element piece.
    static constexpr int kWalkerZ = 9999;

    // Set-up from the cells: tiles, pieces, floors and covers, exit markers, portals, the
    // flow links, the rim and the conveyor shadows. `level` is the level being played (also
    // recorded as the level context; may be null) and gives the portal entrances' boards.
    void initBoard(ILevelContext* level);
    // Sets up every board of the level (slots 0-5, empty slots skipped) in slot order, each
    // knowing the level data; returns how many were set up.
    static int initLevelBoards(const Level& levelData, ILevelContext* level);

    // The piece factories: a piece of `id` made through createPiece, given its id, recorded
    // on this board and put into its list and layer. Null, creating nothing, for an id of
    // another layer or with no piece kind. 0 in createBoxSprite is a random normal colour
    // of the level (nothing without level data).
    BoxSprite* createBoxSprite(CandyAndTargetID id);
    BoxSprite* createBottomSprite(CandyAndTargetID id);
    BoxSprite* createTopSprite(CandyAndTargetID id);
    // The one place where a piece sprite of `id` is made and given its id; null when the
    // id has no piece kind or the piece cannot take it.
    static BoxSprite* createPiece(CandyAndTargetID id);

    // Puts a node at the centre of (row, col) in the top layer (order 7) or the prop-preview
    // layer (order 10). False, adding nothing, for a hole, a cell outside the board or another order.
    bool addToLayerWithPos(engine::Node* node, int row, int col, int boardZOrder);

    // Every cell whose flow direction points into a neighbour records itself there as `flowFrom`.
    void initAllPassCellInfo();

    // The background cover: squares of the level's background ("img/towerbg.jpg" in tower
    // mode, else "img/gamebg.jpg") cut from behind each covered square on screen, in a row
    // below and above the board, a column left and right of it, and on every hole, so that
    // pieces falling outside the board or through holes are hidden. Missing art adds nothing.
    void drawBGCoverImage(bool towerMode);
    void clearBGCoverImage();
    static const char* backgroundImage(bool towerMode) { return towerMode ? "img/towerbg.jpg" : "img/gamebg.jpg"; }

    // The level data behind the board (not owned): the colour pool of random pieces.
    void setLevelData(const Level* level) { _levelData = level; }
    const Level* getLevelData() const { return _levelData; }

    // Board state set up by initBoard and the factories.
    bool hasPlayableCells() const { return _hasPlayableCells; }
    bool hasColorBalls() const { return _hasColorBalls; }
    bool hasButterflies() const { return _hasButterflies; }
    bool isLocked() const { return _locked; }
    void setLocked(bool locked) { _locked = locked; }

    // Null until initBoard.
    engine::Node* getExitLayer() const { return _exitLayer.get(); }
    engine::Node* getCoverLayer() const { return _coverLayer.get(); }
    engine::Node* getRimLayer() const { return _rimLayer.get(); }
    engine::Node* getPropPreviewLayer() const { return _propPreviewLayer.get(); }
    engine::Node* getEffectLayer() const { return _effectLayer.get(); }
    const std::vector<engine::RefPtr<BoxSprite>>& bottoms() const { return _bottoms; }
    // The pieces the factories also keep by kind, in creation order, for the end-of-turn
    // rules: infection sources, conveyors, charging covers and walkers.
    const std::vector<engine::RefPtr<BoxSprite>>& infectionSources() const { return _infectionSources; }
    const std::vector<engine::RefPtr<BoxSprite>>& conveyors() const { return _conveyors; }
    const std::vector<engine::RefPtr<BoxSprite>>& chargeCovers() const { return _chargeCovers; }
    const std::vector<engine::RefPtr<BoxSprite>>& walkers() const { return _walkers; }
    const std::vector<engine::RefPtr<BoxSprite>>& tops() const { return _tops; }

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

    // ===== Swaps, matches and removals (BoardPlay.cpp) =====
    // The greatest state of any piece on the board (0: everything idle).
    int getBoardState() const;
    // 1 may swap, 2 a stick on the shared side, 0 not allowed.
    int canBeSwaped(BoxSprite* a, BoxSprite* b) const;
    // The side of a's cell facing b (0 up, 1 down, 2 left, 3 right), -1 when not in line.
    int checkSlideDirection(BoxSprite* a, BoxSprite* b) const;
    bool isHaveNoExchangeStick(BoxSprite* a, BoxSprite* b) const;
    // -2 .. 12: what exchanging the two would do (0 nothing, 1/2 a line, 3-12 a combination).
    int canSwapCandy(BoxSprite* a, BoxSprite* b);
    // a is the piece the finger started on, b the neighbour it slid to.
    void trySwapItem(BoxSprite* a, BoxSprite* b);
    void swap(BoxSprite* a, BoxSprite* b);
    void swapAndSwap(BoxSprite* a, BoxSprite* b);
    // The match code of p where it stands; refills the match list when non-zero.
    int getCanBeBrokenCandys(BoxSprite* p);
    bool canMatching(BoxSprite* a, BoxSprite* b) const;
    bool canMatching(int r1, int c1, int r2, int c2, int unused) const;
    bool hasMatch(int row, int col, int unused) const;
    bool hasMatch() const;
    // Resolves every line on the board; true when at least one group was resolved.
    bool processBoard();
    // The one removal path of a piece: `score` -1 is the current piece score, `flyTo` -1
    // destroys where it stands (else the cell index 9 * row + col to move to first).
    void deleteBoxSprite(BoxSprite* p, int score = -1, bool trigger = true, int flyTo = -1, bool showEffect = true,
                         bool destroyPiece = true, bool dieSound = false);
    // The cell under a screen point (converted into the board's space): column, row and the
    // level's current board.
    struct TouchCell {
        int col = -1;
        int row = -1;
        int boardIndex = 0;
    };
    TouchCell touchAt(engine::Vec2 point) const;
    // The first piece of `list` whose bounding box holds the point (in the board's
    // space); the scan stops at a piece of another board than the level's current one.
    // A piece without a picture is found on the cell square around it.
    BoxSprite* getTouchBoxSprite(const std::vector<engine::RefPtr<BoxSprite>>& list, engine::Vec2 point) const;
    // The board's touches go to `interaction` (not owned; null gives the plain swap).
    void setInteraction(IBoardInteraction* interaction);
    IBoardInteraction* getInteraction() const;
    // Touches on or off for this board (only the current board takes them).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    const std::vector<engine::RefPtr<BoxSprite>>& matchList() const { return _matchList; }
    BoxSprite* firstSwapPiece() const { return _swapFirst.get(); }
    BoxSprite* secondSwapPiece() const { return _swapSecond.get(); }
    bool isTurnEndPending() const { return _turnEndPending; }
    void setTurnEndPending(bool pending) { _turnEndPending = pending; }
    void setEnableCreateButterflyByRound(bool enable) { _butterflyByRound = enable; }
    bool isEnableCreateButterflyByRound() const { return _butterflyByRound; }
    bool isDesignButterflyLevel() const { return _hasButterflies; }

    // ===== Specials and combinations (BlastLogic.cpp) =====
    // The effect of special `id` going off at (row, col); other ids do nothing.
    void doSpecialItemLogic(int id, int row, int col);
    // A swap of two specials (or a colour bomb with a coloured piece), result code 3-12 of
    // canSwapCandy; `first` is the piece the player moved. Spends the move.
    void startCombination(int code, BoxSprite* first, BoxSprite* second);

    // ===== End of turn, butterflies, reshuffle and hints (BoardTurns.cpp) =====
    void doSpecilBoxSpriteLogic();
    void disposeChangeColorBalls();
    BoxSprite* changeColorSprite(BoxSprite* piece, CandyAndTargetID id);
    void makeNewRock();
    void InfectionStartRun(BoxSprite* piece);
    void makeIceNeighbour();
    void convoyersRun();
    void ElfRun();
    std::vector<BoxSprite*> findElfs() const;
    void ElfStartCreate();
    CandyAndTargetID getDiffAroundTypeByPos(int row, int col) const;
    void addCreateElfCell(int row, int col);
    void clearCreateElfVec();
    const std::vector<CellPos>& createElfCells() const { return _createElfCells; }
    void chargerBoxsRun();
    bool hasChargerBoxsRun() const;
    void initAllChargeWithCreateData();
    // The butterfly's target on the current board, (-1, -1) when there is none.
    CellPos findTarget(bool withGoldenSpread);
    // Cells chosen by butterflies in flight and their start cells, in locking order; a
    // delete releases one lock of the cell.
    void addButterflyTargetLockVec(int row, int col);
    void deleteButterflyTargetLockVec(int row, int col);
    bool isLockByButterfly(int row, int col) const;
    const std::vector<CellPos>& butterflyLocks() const { return _butterflyLocks.cells(); }
    void setButterflyTargetData(int row, int col) { _butterflyTarget = CellPos{row, col}; }
    CellPos getTargetData() const { return _butterflyTarget; }
    bool isNoMatch();
    void processNoMatch();
    void delayShuffle();
    bool isShuffleDelayed() const { return _shuffleDelay; }
    bool isReshufflePending() const { return _reshufflePending; }
    void setReshufflePending(bool pending) { _reshufflePending = pending; }
    void showHint();
    bool isNoTarget() const;
    bool processNoTarget();
    void processAfterWin();
    // Conveyors: set while a belt waits to move; the stop flag keeps them still.
    bool conveyorRunning = false;
    bool conveyorStopped = false;

protected:
    Board() = default;
    std::array<bool, kCellCount> _bgEffectFlags{};

private:
    using PieceList = std::vector<engine::RefPtr<BoxSprite>>;
    void addToList(PieceList& list, engine::Node* layer, BoxSprite* piece);
    void makeLayer(engine::RefPtr<engine::Node>& layer, int z);
    void addPortalDecoration(const CellInfo& exit);
    void drawConveyorShadows();
    void drawRim();

    std::array<CellInfo, kCellCount> _cells{};
    engine::RefPtr<engine::Node> _bottomLayer;
    engine::RefPtr<engine::Node> _elementLayer;
    engine::RefPtr<engine::Node> _topLayer;
    engine::RefPtr<engine::Node> _exitLayer;
    engine::RefPtr<engine::Node> _coverLayer;
    engine::RefPtr<engine::Node> _rimLayer;
    engine::RefPtr<engine::Node> _propPreviewLayer;
    engine::RefPtr<engine::Node> _effectLayer;
    PieceList _bottoms;
    PieceList _candies;
    PieceList _tops;
    PieceList _delayed;
    PieceList _infectionSources;
    PieceList _conveyors;
    PieceList _chargeCovers;
    PieceList _walkers;
    ILevelContext* _level = nullptr;
    const Level* _levelData = nullptr;
    bool _hasPlayableCells = false;
    bool _hasColorBalls = false;
    bool _hasButterflies = false;
    bool _locked = false;

    // Play state (the files named in the public sections own them).
    PieceList _matchList;
    engine::RefPtr<BoxSprite> _swapFirst;
    engine::RefPtr<BoxSprite> _swapSecond;
    IBoardInteraction* _interaction = nullptr;
    bool _touchEnabled = false;
    bool _turnEndPending = false;
    bool _butterflyByRound = true;
    bool _shuffleDelay = false;
    bool _reshufflePending = false;
    std::vector<CellPos> _createElfCells;
    ButterflyLocks _butterflyLocks;
    CellPos _butterflyTarget{-1, -1};

    // Further state of the swaps and matches (BoardPlay.cpp).
    void resolveGroup(const GroupPlan& group);
    void makeSpecial(BoxSprite* piece, const GroupPlan& group);
    // The destroy of a removed piece, with the die sound when it leaves the scene.
    void destroyRemoved(BoxSprite* piece, bool dieSound);
    // The touch path (BoardTouch.cpp): the interaction touches go to, the listener
    // registered on the first setTouchEnabled(true), and whether it holds a touch.
    IBoardInteraction& touchInteraction();
    void listenToTouches();
    std::shared_ptr<IBoardInteraction> _swapInteraction;
    engine::RefPtr<engine::EventListener> _touchListener;
    bool _touchInProgress = false;

    // Further state of the specials (BlastLogic.cpp).

    // Further state of the end of turn and reshuffles (BoardTurns.cpp).
    // Takes `old` off the board without its destroy flow and makes a piece of `id` on its cell.
    BoxSprite* replacePiece(BoxSprite* old, CandyAndTargetID id);
    // Cells where a recolour animation plays in this recolouring pass.
    std::array<bool, kCellCount> _recolourMarks{};
    // The seven butterfly target lists, refilled by every findTarget.
    ButterflyTargetChain _butterflyChain;
    // The walkers' decisions of this turn end, taken before they start moving: walker
    // creations wait on cells the moves use.
    std::vector<WalkerRules::Decision> _walkerTurn;
};
