/*
 * Starts a level's boards and then advances play one frame at a time. Start-up goes from
 * startLevel through drawBoards and checkBoard to a camera tour, whose last action,
 * finishStartTour, unlocks the boards and schedules update. Each frame has BoardFiller plan the
 * falls over views of the boards and plays that plan on the real pieces; a frame that started a
 * fall or resolved a match ends there, and a frame at rest goes on to judge goals, moves and
 * reshuffles. curBoardIndex and curOrderPos name the board in play, while isStable and isDelaying
 * decide whether touches are accepted. Results go to gamePlayLayer, which may be null.
 */
#include "game/level/LevelController.h"

#include "game/board/Board.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/Level.h"
#include "game/board/PieceEffects.h"
#include "game/board/PieceState.h"
#include "game/level/BoardFiller.h"
#include "game/level/ILevelLayer.h"
#include "game/level/LevelManager.h"

#include "engine/2d/Layer.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Move.h"
#include "engine/action/Sequence.h"
#include "engine/base/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr const char* kLastMovesSound = "sounds/battle_last_5step.mp3";
constexpr int kLandSoundVariants = 5;
constexpr int kWorriedEmoji = 2;

// The level's boards seen by the refill: a view of every board of the level by slot, the
// play order and the current board.
class SpriteBoards {
public:
    // Slots without a board keep an empty view, and the play order is copied only up to the
    // shorter of the two order arrays.
    SpriteBoards(const Level& level, int currentBoard)
    {
        for (int slot = 0; slot < FillBoards::kSlots; ++slot) {
            const Board* board = level.getBoard(slot);
            if (!board) continue;
            _views[static_cast<std::size_t>(slot)].emplace(*board);
            // This pointer leads into _views of the same object, so the FillBoards returned by
            // boards() must not be used after this SpriteBoards is gone.
            _boards.boards[static_cast<std::size_t>(slot)] = &*_views[static_cast<std::size_t>(slot)];
        }
        for (std::size_t pos = 0; pos < _boards.boardOrder.size() && pos < level.boardOrder.size(); ++pos)
            _boards.boardOrder[pos] = level.boardOrder[pos];
        _boards.currentBoard = currentBoard;
    }
    // A copy would carry pointers into the views of the object it was copied from, so copying is
    // ruled out.
    SpriteBoards(const SpriteBoards&) = delete;
    SpriteBoards& operator=(const SpriteBoards&) = delete;

    const FillBoards& boards() const { return _boards; }

private:
    std::array<std::optional<BoardSpriteView>, FillBoards::kSlots> _views;
    FillBoards _boards;
};

// These states stop update before anything falls. Any other state that is not Idle still lets
// pieces fall and only holds back the matching that follows.
bool isBusyState(int state)
{
    return state == PieceState::Swapping || state == PieceState::Changing || state == PieceState::Destroying
           || state == PieceState::Reserved;
}

// Takes a piece out of its board altogether: its list and the scene.
void takeOffBoard(Board& board, BoxSprite* piece)
{
    // Holds a reference while the piece leaves both lists, so that it still exists for
    // removeFromParent. Once this function returns the piece may be destroyed, so callers must
    // drop or replace their pointer.
    engine::RefPtr<BoxSprite> keep(piece);
    board.moveToDelayBoxSpriteList(piece);
    board.removeFromeDelayBoxSpriteList(piece);
    piece->removeFromParent();
}

// A piece passing a portal onto another board leaves the old board's list for the new
// one's. Its path run puts it into the new board's layer at the portal.
void changeBoard(BoxSprite* piece, Board& from, Board& to)
{
    // Between leaving the old board and joining the new one the piece is in neither list; this
    // reference keeps it alive until addCandy has taken it.
    engine::RefPtr<BoxSprite> keep(piece);
    from.moveToDelayBoxSpriteList(piece);
    from.removeFromeDelayBoxSpriteList(piece);
    to.addCandy(piece);
}

// A step within one board, so both board fields name the same board. A portal step sets them
// apart: see playFillStep.
PathPos plainStep(const FillCell& to)
{
    PathPos p;
    p.row = to.row;
    p.col = to.col;
    p.boardSlot = to.board;
    p.boardIndex = to.board;
    return p;
}

} // namespace

LevelController::LevelController(int levelNumber, ILevelLayer* layer, engine::Node* gameLayer)
    : gamePlayLayer(layer), random(std::make_unique<RandomObject>()), _gameLayer(gameLayer)
{
    LevelManager& progress = LevelManager::getInstance();
    // Event mode is tested first, so it wins if both mode flags are set.
    if (progress.isEventMode)
        level = progress.getEventLevel(levelNumber);
    else if (progress.isTowerMode)
        level = progress.getTowerLevel(levelNumber);
    else
        level = progress.getLevel(levelNumber);
    setUpFromLevel();
}

LevelController::LevelController(std::unique_ptr<Level> lv, ILevelLayer* layer, engine::Node* gameLayer)
    : level(std::move(lv)), gamePlayLayer(layer), random(std::make_unique<RandomObject>()), _gameLayer(gameLayer)
{
    setUpFromLevel();
}

// Shared by both constructors. A null level leaves the members at their defaults, and startLevel
// then does nothing.
void LevelController::setUpFromLevel()
{
    if (!level) return;
    curBoardIndex = level->boardOrder.empty() ? 0 : level->boardOrder.front();
    curOrderPos = 0;
    moveCount = level->moves;
    // Seeded before the level receives the generator, so that the level's draws begin from its own
    // seed.
    random->randSeed(level->seed);
    level->setRandom(random.get());
    targets_.clear();
    for (const Target& t : level->targets) targets_.push_back(LevelTarget{t.id, t.count, 0});
}

LevelController::~LevelController()
{
    stopUpdate();
    if (boardsLayer) {
        // The queued tour and board-switch actions call back through a raw `this`, so they must be
        // stopped before the controller goes away.
        boardsLayer->stopAllActions();
        boardsLayer->removeFromParent();
    }
    if (level) {
        // A board that has since been given another context keeps it; only those that still point
        // here are cleared.
        for (const auto& board : level->boards)
            if (board && board->getLevelContext() == this) board->setLevelContext(nullptr);
        // The level holds a plain pointer to `random`. Members are destroyed in reverse order of
        // declaration, so `random` goes before `level` and the pointer must be cleared first.
        level->setRandom(nullptr);
    }
}

// ----- Level start ----------------------------------------------------------------------

engine::Vec2 LevelController::boardPosition(int slot)
{
    // Slots form a grid of three columns, with rows one and a half pitches apart. Slot 4 is column
    // 1, row 1: x = 684 - 3 = 681 and y = 1026 - 20 = 1006.
    const float x = static_cast<float>(slot % 3) * kBoardPitch - 3.f;
    const float y = std::trunc(static_cast<float>(slot / 3) * kBoardPitch * 1.5f) - 20.f;
    return {x, y};
}

engine::Vec2 LevelController::cameraPosition(int slot)
{
    // The camera is the boards layer itself, so showing a slot means moving the layer the opposite
    // way. Slot 4 gives (-684, -1026).
    return {-static_cast<float>(slot % 3) * kBoardPitch, -static_cast<float>(slot / 3) * kBoardPitch * 1.5f};
}

std::vector<int> LevelController::playOrder() const
{
    std::vector<int> order;
    if (!level) return order;
    for (std::size_t pos = 0; pos < level->boardOrder.size() && pos < static_cast<std::size_t>(Level::kBoardSlots); ++pos) {
        const int slot = level->boardOrder[pos];
        // -1 ends the order, so later entries are ignored even if they name a board. A slot that
        // merely has no board is skipped and the walk goes on.
        if (slot == -1) break;
        if (getBoard(slot)) order.push_back(slot);
    }
    return order;
}

void LevelController::startLevel()
{
    if (!level || boardsLayer) return; // once: the boards layer exists from the first start
    boardsLayer = engine::Layer::create();
    boardsLayer->setContentSize(engine::Size(kBoardsLayerWidth, kBoardsLayerHeight));
    if (_gameLayer) _gameLayer->addChild(boardsLayer.get());

    drawBoards();
    // Boards in the play order are drawn above one another in that order and take no part
    // in play until the tour has shown them; the tour starts at the last one.
    const std::vector<int> order = playOrder();
    for (std::size_t pos = 0; pos < order.size(); ++pos) {
        Board* board = getBoard(order[pos]);
        board->setLocalZOrder(static_cast<int>(pos) + 1);
        board->setLocked(true);
    }
    if (!order.empty()) boardsLayer->setPosition(cameraPosition(order.back()));

    // The fill needs the boards already initialised by drawBoards, and runs before the tour so
    // that the camera passes over full boards.
    checkBoard();

    std::vector<engine::FiniteTimeAction*> tour;
    tour.push_back(engine::DelayTime::create(kTourFirstPause));
    // Walks back from the last board to the first. With three boards it moves to order[1], then
    // order[0], and the tour lasts 0.5 + 2 × (1.0 + 0.3) = 3.1 seconds. With one board or none the
    // loop does not run and only the first pause is left.
    for (std::size_t pos = order.size(); pos-- > 1;) {
        tour.push_back(engine::MoveTo::create(kTourMoveTime, cameraPosition(order[pos - 1])));
        tour.push_back(engine::DelayTime::create(kTourPause));
    }
    // The order is captured by value because the callback runs long after the local vector is
    // gone.
    tour.push_back(engine::CallFunc::create([this, order] { finishStartTour(order); }));
    boardsLayer->runAction(engine::Sequence::create(tour));
}

// Runs once the camera has arrived at the first board. Every toured board is unlocked, but only
// the current one gets its cover image and touch input.
void LevelController::finishStartTour(const std::vector<int>& order)
{
    for (const int slot : order) getBoard(slot)->setLocked(false);
    if (Board* board = currentBoard()) board->drawBGCoverImage(LevelManager::getInstance().isTowerMode);
    setBoardTouchEnable(true);
    startUpdate();
}

void LevelController::drawBoards()
{
    if (!level || !boardsLayer) return;
    for (int slot = 0; slot < Level::kBoardSlots; ++slot) {
        Board* board = getBoard(slot);
        if (!board) continue;
        board->setLevelData(level.get());
        board->initBoard(this);
        board->setPosition(boardPosition(slot));
        board->setScale(kBoardScale);
        boardsLayer->addChild(board);
    }
}

// Fills each board in the play order until it holds no ready-made match. startPieces lists just
// the pieces drawn for the board at hand, so a redraw removes those and leaves the pieces that
// were there before.
void LevelController::checkBoard()
{
    if (!level) return;
    for (const int slot : playOrder()) {
        Board* board = getBoard(slot);
        bool clean = false;
        for (int attempt = 0; attempt < kMaxStartFills && !clean; ++attempt) {
            for (BoxSprite* piece : startPieces) takeOffBoard(*board, piece);
            startPieces.clear();
            fillRandBoard(slot);
            clean = !board->hasMatch();
        }
        // After 100 failed fills the last one stays on the board, and only its pieces that sit in
        // a line are replaced.
        if (!clean) breakStartLines(*board);
        startPieces.clear();
    }
}

// Changes only the pieces in startPieces, since the others were not drawn at random here. One
// piece can be redrawn up to 8 × 12 = 96 times in all. Replacing one piece may complete a line
// elsewhere, which is why several passes are made.
void LevelController::breakStartLines(Board& board)
{
    for (int pass = 0; pass < kMaxLineBreakPasses && board.hasMatch(); ++pass) {
        for (BoxSprite*& piece : startPieces) {
            for (int draw = 0; piece && draw < kMaxLineBreakDraws && board.hasMatch(piece->row, piece->col, 0); ++draw) {
                // The cell is read first because the piece may no longer exist after takeOffBoard.
                const int row = piece->row, col = piece->col;
                takeOffBoard(board, piece);
                // Written through the reference, so startPieces follows the replacement. If no
                // piece can be made the entry becomes null, and the draw loop skips it from then
                // on.
                piece = board.createBoxSprite(level->getRandNormalColorId());
                if (piece) piece->setPos(row, col);
            }
        }
    }
}

void LevelController::fillRandBoard(int slot)
{
    Board* board = getBoard(slot);
    if (!board || !level) return;
    for (int i = 0; i < Board::kCellCount; ++i) {
        const int row = i / Board::kCols, col = i % Board::kCols;
        const CellInfo* cell = board->getCellInfo(row, col);
        // Holes, cells with element -1 and cells that already hold a piece are left as they are,
        // so calling this again fills only the gaps.
        if (cell->isHole || cell->elementId == -1 || board->getCandy(row, col)) continue;
        BoxSprite* piece = board->createBoxSprite(level->getRandNormalColorId());
        if (!piece) continue;
        piece->setPos(row, col);
        startPieces.push_back(piece);
    }
}

void LevelController::startUpdate()
{
    // _updating keeps the scheduling to one registration however often the boards or the layer ask
    // for it.
    if (_updating) return;
    _updating = true;
    engine::Director::getInstance().getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}

void LevelController::stopUpdate()
{
    if (!_updating) return;
    _updating = false;
    engine::Director::getInstance().getScheduler()->unscheduleUpdate(this);
}

// Raises isDelaying for a time, during which update neither fills the board nor goes on to the
// end-of-move checks, and touches are refused.
void LevelController::delay(float seconds)
{
    isDelaying = true;
    engine::Node* target = engine::Director::getInstance().getRunningScene();
    if (!target) target = boardsLayer.get();
    // With no node to run the timer on, the flag would never be lowered again and play would stay
    // blocked, so it is dropped at once.
    if (!target) {
        isDelaying = false;
        return;
    }
    // The timer belongs to the scene, which can outlive this controller. The weak token tells the
    // callback whether `this` still exists before it is touched.
    std::weak_ptr<bool> alive = _alive;
    target->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this, alive] {
        if (!alive.expired()) isDelaying = false;
    })));
}

void LevelController::settle()
{
    setBoardTouchEnable(false);
    stopUpdate();
    if (gamePlayLayer) gamePlayLayer->showWinLayer();
}

// ----- The per-frame step ---------------------------------------------------------------

void LevelController::update(float dt)
{
    // Each frame starts out as stable, and every exit that finds work in progress takes it back.
    // acceptsTouches reads the result between frames.
    isStable = true;
    idleTime += dt;
    flashTime += dt;

    Board* board = currentBoard();
    // Belts about to move (their start delay after the turn end) count as busy: nothing may
    // fill, match or be swapped on a belt cell before the belt has picked up what it carries.
    if (!level || !board || board->isLocked() || board->conveyorRunning || !board->delayBoxSprites().empty()
        || isSkipSettle || isBusyState(board->getBoardState())) {
        isStable = false;
        return;
    }

    // During the pause after a cascade step nothing falls, so the cleared cells stay empty for
    // those 0.2 seconds. landSoundTime stands still as well.
    if (!isDelaying) {
        const bool moved = fillBoard();
        landSoundTime += dt;
        if (fillReady()) {
            if (landSoundTime >= kLandSoundGap) {
                // Gives 1 to 5: a draw of 12 leaves remainder 2 and plays variant 3. It comes from
                // the engine's generator and not from the level's seeded `random`.
                const long variant = engine::Random::next() % kLandSoundVariants + 1;
                PieceEffects::current().playSound("sounds/battle_normal_land" + std::to_string(variant) + ".mp3");
                landSoundTime = 0;
            }
            // A landing restarts the hint timer even when its sound was held back by the gap.
            idleTime = 0;
        }
        // Matching waits for a later frame, because pieces that have just been sent off are not at
        // rest in their new cells yet.
        if (moved) {
            isStable = false;
            return;
        }
    }

    if (board->getBoardState() != PieceState::Idle) {
        isStable = false;
        return;
    }
    if (flashTime > kFlashIdleTime) {
        flashTime = 0;
        board->RandColorTypeFlash();
    }
    // One cascade step per call. The pause lets it be seen before the refill, and each step raises
    // pieceScore_ by 5: from the initial 10, two steps lead to 20.
    if (board->processBoard()) {
        isStable = false;
        delay(kCascadeDelay);
        idleTime = 0;
        pieceScore_ += 5;
        return;
    }
    // Reached when nothing matched but the pause is still running; the cells have not been
    // refilled, so the move cannot be judged yet.
    if (isDelaying) {
        isStable = false;
        return;
    }

    if (comboCount_ < 3)
        comboCount_ = 0;
    else if (gamePlayLayer)
        gamePlayLayer->playComboAnimation(comboCount_);

    // With the level over, no goals, moves or reshuffles are looked at. A won level first starts
    // its bonus run, then settles once isSettling is set and the board is idle; a lost one simply
    // rests here.
    if (isLevelOver_) {
        if (isBonusMode_ && !isSettling) {
            // The settlement of a won level starts once, however many idle frames follow.
            if (!_superTimeStarted && gamePlayLayer) {
                _superTimeStarted = true;
                gamePlayLayer->processSuperTime();
            }
        } else if (isSettling && board->getBoardState() == PieceState::Idle) {
            if (gamePlayLayer) gamePlayLayer->changeSkipSettleBtnState(false);
            settle();
        }
        return;
    }

    if (!board->hasPlayableCells()) return;

    // The end of the move, once everything rests: goals first, then moves, then reshuffles.
    if (isGoalAttainment()) {
        if (gamePlayLayer) gamePlayLayer->showWin();
    } else if (moveCount < 1 && !board->hasChargerBoxsRun()) {
        if (gamePlayLayer) gamePlayLayer->showMoreForm();
    } else if (noMatchCount > kMaxReshuffles) {
        if (gamePlayLayer) gamePlayLayer->showFailFormByShuffle();
    }

    board->doSpecilBoxSpriteLogic();
    // The state is asked again because the special pieces handled just before may have set the
    // board going.
    if (board->getBoardState() == PieceState::Idle && !board->isLocked()) board->chargerBoxsRun();

    // Worked out after the special pieces and chargers have had their turn, so a board they have
    // woken is not taken for one without moves.
    const bool needShuffle = !board->isShuffleDelayed() && board->getBoardState() == PieceState::Idle && board->isNoMatch();
    if (needShuffle) board->setReshufflePending(true);

    if (!board->isNoTarget() || isLevelOver_) {
        countReshuffleAndHint(board, needShuffle, true);
        return;
    }
    moveToNextBoard(board, needShuffle);
}

// Counts reshuffles in a row: one frame with a possible match sets the count back to 0. update
// fails the level when the count exceeds 19, so at 20. With `reshuffle` false the lack of a match
// is counted but the board is not reshuffled.
void LevelController::countReshuffleAndHint(Board* board, bool needShuffle, bool reshuffle)
{
    if (needShuffle) {
        if (reshuffle) board->processNoMatch();
        ++noMatchCount;
    } else {
        noMatchCount = 0;
    }
    if (idleTime > kHintIdleTime) {
        idleTime = 0;
        board->showHint();
    }
}

void LevelController::moveToNextBoard(Board* oldBoard, bool needShuffle)
{
    const int p = curOrderPos;
    // With the order {0, 2, -1}, position 0 leads to slot 2, and position 1 finds -1 and so has no
    // next board.
    const int next = p + 1;
    const int nextSlot = next < static_cast<int>(level->boardOrder.size()) && next < Level::kBoardSlots
                             ? level->boardOrder[static_cast<std::size_t>(next)]
                             : -1;
    Board* nextBoard = nextSlot == -1 ? nullptr : getBoard(nextSlot);
    if (!nextBoard) {
        // No next board: the goals left are ones this board cannot show (the score, made
        // specials), so play goes on here with its reshuffles and hints.
        countReshuffleAndHint(oldBoard, needShuffle, true);
        return;
    }
    if (oldBoard->processNoTarget()) {
        // The old board still has work to finish; the switch is tried on a later frame.
        if (needShuffle) oldBoard->processNoMatch();
        return;
    }

    // currentBoard() returns the new board from here on, while the camera is still on its way. The
    // lock set below makes update return early until the move ends.
    curOrderPos = next;
    curBoardIndex = nextSlot;
    nextBoard->setLocked(true);
    // The references captured by the last callback keep both boards alive for the length of the
    // camera move.
    engine::RefPtr<Board> from(oldBoard);
    engine::RefPtr<Board> to(nextBoard);
    boardsLayer->runAction(engine::Sequence::create(
        engine::CallFunc::create([this] { clearAllBoardsBGCoverImage(); }),
        engine::MoveTo::create(kBoardSwitchTime, cameraPosition(nextSlot)),
        engine::CallFunc::create([from, to] {
            to->setLocked(false);
            to->drawBGCoverImage(LevelManager::getInstance().isTowerMode);
            from->setTouchEnabled(false);
            to->setTouchEnabled(true);
        })));
    countReshuffleAndHint(oldBoard, needShuffle, false);
}

// ----- Filling and dropping -------------------------------------------------------------

bool LevelController::playFillStep(const FillStep& step)
{
    // Queues the path on the piece and starts it. A step whose board or piece is missing, or whose
    // piece is not idle, is dropped and reported as false, so it does not count as movement.
    Board* dest = getBoard(step.to.board);
    if (!dest) return false;
    BoxSprite* piece = nullptr;
    if (step.kind == FillStep::Kind::Spawn) {
        piece = dest->createBoxSprite(step.id);
        if (!piece) return false;
        if (step.placed) piece->setPos(step.from.row, step.from.col);
    } else {
        Board* source = getBoard(step.from.board);
        piece = source ? source->getCandy(step.from.row, step.from.col) : nullptr;
        if (!piece || piece->state != PieceState::Idle) return false;
        if (step.kind == FillStep::Kind::Portal) {
            // The portal point goes in ahead of the plain step. Its boardIndex names the board
            // where the piece reappears, its boardSlot the one beyond the portal.
            PathPos through;
            through.portalRow = step.reappear.row;
            through.portalCol = step.reappear.col;
            through.boardIndex = step.reappear.board;
            through.row = step.portalBeyond.row;
            through.col = step.portalBeyond.col;
            through.boardSlot = step.portalBeyond.board;
            through.isPortal = 1;
            piece->addNextPt(through);
            if (source != dest) changeBoard(piece, *source, *dest);
        }
    }
    piece->addNextPt(plainStep(step.to));
    piece->goNextPt();
    // A piece that changed boards is drawn at the portal from this frame on, not at its
    // old board's coordinates inside the new board.
    if (step.kind == FillStep::Kind::Portal && step.from.board != step.to.board)
        piece->setPosition(BoxSprite::cellCentre(step.reappear.row, step.reappear.col));
    return true;
}

// Copies the drop counters into the planner's controls, plays the returned steps in order and
// stores the counters back, since planning may use them up or change them.
bool LevelController::fillBoard()
{
    if (!level) return false;
    Board* board = currentBoard();
    FillControls controls;
    controls.level = level.get();
    controls.random = random.get();
    controls.isSettling = isSettling;
    controls.isDesignButterflyLevel = board && board->isDesignButterflyLevel();
    controls.treasureTargetCount = getTreasureTargetCount();
    controls.counters.swapCount = swapCount;
    controls.counters.isTreasureDropped = isTreasureDropped;
    controls.counters.enableCreateButterflyByRound = !board || board->isEnableCreateButterflyByRound();

    FillPlan plan;
    {
        // The views live only while the plan is made; they are gone before playFillStep starts
        // changing the boards.
        const SpriteBoards boards(*level, curBoardIndex);
        BoardFiller filler(boards.boards());
        plan = filler.fillBoard(controls);
    }
    bool moved = false;
    // playFillStep stands on the left of || so that it runs for each step; the other way round,
    // the first success would skip all the steps after it.
    for (const FillStep& step : plan.steps) moved = playFillStep(step) || moved;

    swapCount = plan.counters.swapCount;
    isTreasureDropped = plan.counters.isTreasureDropped;
    if (board) board->setEnableCreateButterflyByRound(plan.counters.enableCreateButterflyByRound);
    return moved;
}

bool LevelController::fillReady()
{
    if (!level) return false;
    std::vector<Landing> landings;
    {
        const SpriteBoards boards(*level, curBoardIndex);
        landings = BoardFiller(boards.boards()).fillReady();
    }
    bool landed = false;
    for (const Landing& l : landings) {
        Board* board = getBoard(l.cell.board);
        BoxSprite* piece = board ? board->getCandy(l.cell.row, l.cell.col) : nullptr;
        // A path count above zero marks a piece that has travelled since its last landing.
        // Resetting it makes each landing count once, and pieces that never moved are passed over.
        if (!piece || piece->state != PieceState::Idle || piece->pathCount <= 0) continue;
        piece->resetPathCount();
        landed = true;
    }
    return landed;
}

// Only asks the question: the counters go into local controls and are not copied back.
bool LevelController::checkDropTreasure() const
{
    if (!level) return false;
    const SpriteBoards boards(*level, curBoardIndex);
    FillControls controls;
    controls.level = level.get();
    controls.treasureTargetCount = getTreasureTargetCount();
    controls.counters.swapCount = swapCount;
    controls.counters.isTreasureDropped = isTreasureDropped;
    return BoardFiller(boards.boards()).checkDropTreasure(controls);
}

bool LevelController::checkDropButterfly()
{
    Board* board = currentBoard();
    if (!level || !board) return false;
    const SpriteBoards boards(*level, curBoardIndex);
    FillControls controls;
    controls.level = level.get();
    controls.isDesignButterflyLevel = board->isDesignButterflyLevel();
    controls.counters.enableCreateButterflyByRound = board->isEnableCreateButterflyByRound();
    const bool drop = BoardFiller(boards.boards()).checkDropButterfly(controls);
    // Unlike the treasure check, this stores the per-round flag back, so asking can change the
    // answer to the next call.
    board->setEnableCreateButterflyByRound(controls.counters.enableCreateButterflyByRound);
    return drop;
}

// ----- Counters -------------------------------------------------------------------------

void LevelController::addScore(int points)
{
    score_ += points;
    if (gamePlayLayer) gamePlayLayer->updateScoreUI();
}

void LevelController::reduceMoveCount()
{
    if (moveCount < 1) return;
    // Tested before the decrement, so the warning comes with the move that takes the counter from
    // 6 to 5. The pending flag keeps it from playing again if added moves bring the counter back
    // up.
    if (moveCount == kLastMovesWarningAt && !isLevelOver_ && isLastMovesWarningPending) {
        isLastMovesWarningPending = false;
        PieceEffects::current().playSound(kLastMovesSound);
        if (gamePlayLayer) {
            gamePlayLayer->changeEmoji(kWorriedEmoji);
            gamePlayLayer->showLastMovesWarning();
        }
    }
    --moveCount;
    if (moveCount == 0) isPopupForm = true;
    if (gamePlayLayer) gamePlayLayer->updateMoveCountUI();
}

void LevelController::buyMoreMoves()
{
    moveCount += kBoughtMoves;
    isLevelOver_ = false;
}

// Added moves also reopen a level that was over, so update goes back to judging goals and moves.
void LevelController::addMoves(int n, bool refresh)
{
    moveCount += n;
    isLevelOver_ = false;
    if (refresh && gamePlayLayer) gamePlayLayer->updateMoveCountUI();
}

void LevelController::setBoardTouchEnable(bool enabled)
{
    if (Board* board = currentBoard()) board->setTouchEnabled(enabled);
}

// ----- Goals ----------------------------------------------------------------------------

void LevelController::onCandyAcquired(CandyAndTargetID id) { offerToOpenGoals(targets_, id, score_); }

bool LevelController::isGoalAttainment() const { return allGoalsMet(targets_); }

int LevelController::getLoseTargetCount() const
{
    int missing = 0;
    // The collected count is capped at what is needed, so a surplus on one goal cannot hide a
    // shortage on another: 12 of 10 and 5 of 8 leave 0 + 3 = 3 missing.
    for (const LevelTarget& t : targets_) missing += t.needed - std::min(t.needed, t.collected);
    return missing;
}

float LevelController::getTargetCountPersent() const
{
    int needed = 0;
    for (const LevelTarget& t : targets_) needed += t.needed;
    // A level without goals (or with goals of nothing) has nothing missing.
    if (needed <= 0) return 0.f;
    // The share still missing, from 0 to 1: 3 missing out of 18 gives about 0.17, and 1 means
    // nothing has been collected.
    return static_cast<float>(getLoseTargetCount()) / static_cast<float>(needed);
}

int LevelController::getTreasureCountInScreen() const
{
    const Board* board = currentBoard();
    if (!board) return 0;
    int count = 0;
    for (const auto& piece : board->candies())
        if (piece->type == CandyId::Treasure) ++count;
    return count;
}

// Treasures still to be collected, with the same cap as getLoseTargetCount. The filler receives
// this number when it plans drops.
int LevelController::getTreasureTargetCount() const
{
    int count = 0;
    for (const LevelTarget& t : targets_)
        if (t.id == CandyId::Treasure) count += t.needed - std::min(t.needed, t.collected);
    return count;
}

void LevelController::updateTargetInfo()
{
    if (gamePlayLayer) gamePlayLayer->updateTargetUI();
}

void LevelController::loseLevel()
{
    // One loss however many walkers report it: the level ends and the form opens once.
    if (isLevelOver_) return;
    isLevelOver_ = true;
    if (gamePlayLayer) gamePlayLayer->showLoseForm();
}

// ----- Queries --------------------------------------------------------------------------

Board* LevelController::getBoard(int i) const { return level ? level->getBoard(i) : nullptr; }

// `a` counts cells along x and `b` along y; the half cell added gives the centre, so a = 2 lies
// 2.5 cells from the board's left edge. Without a current board the local point is returned
// unconverted.
engine::Vec2 LevelController::getGameItemWorldPosInView(int a, int b) const
{
    const Board* board = currentBoard();
    const engine::Vec2 local{BoxSprite::kCellSize * static_cast<float>(a) + BoxSprite::kCellSize / 2,
                             BoxSprite::kCellSize * static_cast<float>(b) + BoxSprite::kCellSize / 2};
    return board ? board->convertToWorldSpace(local) : local;
}

int LevelController::getChargeReleaseItemCount() const { return level ? level->chargeReleaseCount : 3; }

bool LevelController::isHaveCandyRunning() const
{
    const Board* board = currentBoard();
    return board && board->getBoardState() != PieceState::Idle;
}

void LevelController::clearAllBoardsBGCoverImage()
{
    if (!level) return;
    for (const auto& board : level->boards)
        if (board) board->clearBGCoverImage();
}

// isStable starts as false, so touches are refused until the first quiet frame. isDelaying is
// tested too because delay can be called after that frame's flag was set.
bool LevelController::acceptsTouches() const { return isStable && !isDelaying; }
