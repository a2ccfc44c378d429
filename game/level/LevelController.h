#pragma once

#include "game/board/ILevelContext.h"
#include "game/board/LevelTarget.h"
#include "game/board/RandomObject.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <memory>
#include <vector>

class Board;
class BoxSprite;
class ILevelLayer;
struct FillStep;
class Level;

// Runs one level from the moment its boards appear until it is won or lost: lays out and
// tours the boards, then every frame lets pieces fall and refill, resolves matches on the
// current board, and once everything rests decides win, out of moves or failure. Owns the
// move counter, the score, the combo counter and the goal counts, and moves play from one
// board to the next. The pieces and boards reach it as their ILevelContext.
class LevelController final : public ILevelContext {
public:
    static constexpr int kPropNone = 10;
    static constexpr float kBoardPitch = 684.f;
    static constexpr float kBoardScale = 0.89f;
    static constexpr float kHintIdleTime = 10.f;
    static constexpr float kFlashIdleTime = 4.f;
    static constexpr int kMaxReshuffles = 19; // more than this in a row fails the level
    // The container of the boards (moving it is the camera) and the boards' scale in it.
    static constexpr float kBoardsLayerWidth = 1368.f;
    static constexpr float kBoardsLayerHeight = 3078.f;
    // The start tour: a pause, then per earlier play position a move and a pause.
    static constexpr float kTourFirstPause = 0.5f;
    static constexpr float kTourMoveTime = 1.0f;
    static constexpr float kTourPause = 0.3f;
    // The camera move to the next board of the play order.
    static constexpr float kBoardSwitchTime = 1.2f;
    // The pause after each resolved cascade step.
    static constexpr float kCascadeDelay = 0.2f;
    // Landing sounds are at least this far apart.
    static constexpr float kLandSoundGap = 0.3f;
    // A start fill is drawn again while it holds a ready-made line, at most this often: with
    // few colours a whole board without a line is too rare to wait for. After that the
    // start pieces that complete a line are drawn again one by one, in passes over the
    // board, each piece at most kMaxLineBreakDraws times per pass (a pool of one colour
    // can never lose its lines; the first cascade then takes them).
    static constexpr int kMaxStartFills = 100;
    static constexpr int kMaxLineBreakPasses = 8;
    static constexpr int kMaxLineBreakDraws = 12;
    // Moves left when the last-moves warning plays (as the counter goes from 6 to 5).
    static constexpr int kLastMovesWarningAt = 6;
    static constexpr int kBoughtMoves = 5;

    // The level of `levelNumber` from level progress (event, tower or normal by the mode).
    LevelController(int levelNumber, ILevelLayer* layer, engine::Node* gameLayer);
    // A level already read (the level runner, tests); null leaves the controller without one.
    LevelController(std::unique_ptr<Level> level, ILevelLayer* layer, engine::Node* gameLayer);
    ~LevelController() override;
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;

    // Level start: boards laid out, locked and filled, the camera tour, then the update.
    void startLevel();
    void drawBoards();
    void checkBoard();
    void fillRandBoard(int board);
    void startUpdate() override;
    void stopUpdate() override;
    // The per-frame step (scheduled by startUpdate).
    void update(float dt);
    void delay(float seconds);
    void settle();

    // Where board slot 0-5 sits in the boards layer, and where the boards layer stands to
    // show it.
    static engine::Vec2 boardPosition(int slot);
    static engine::Vec2 cameraPosition(int slot);
    // The slots of the play order that hold a board, from the first position up to the
    // first -1 entry.
    std::vector<int> playOrder() const;

    // Filling and dropping: one frame's filling, and the landings of this frame.
    bool fillBoard();
    bool fillReady();
    bool checkDropTreasure() const;
    bool checkDropButterfly();

    // Counters.
    void addScore(int points) override;
    bool hasMoveCount() const { return moveCount > 0; }
    void reduceMoveCount() override;
    void buyMoreMoves();
    void addMoves(int n, bool refresh);
    void addCombo() override { ++comboCount_; }
    void reduceCombo() override { --comboCount_; }
    void setBoardTouchEnable(bool enabled);

    // Goals.
    void onCandyAcquired(CandyAndTargetID id) override;
    bool isGoalAttainment() const override;
    int getLoseTargetCount() const;
    float getTargetCountPersent() const;
    int getTreasureCountInScreen() const;
    int getTreasureTargetCount() const;

    // Queries.
    Board* getBoard(int i) const;
    Board* currentBoard() const { return getBoard(curBoardIndex); }
    engine::Vec2 getGameItemWorldPosInView(int a, int b) const;
    int getChargeReleaseItemCount() const;
    bool isHaveCandyRunning() const;
    void clearAllBoardsBGCoverImage();
    Level* getLevel() const { return level.get(); }
    engine::Node* getBoardsLayer() const { return boardsLayer.get(); }
    bool isUpdating() const { return _updating; }

    // ILevelContext.
    bool isLevelOver() const override { return isLevelOver_; }
    std::vector<LevelTarget>& targets() override { return targets_; }
    void updateTargetInfo() override;
    void addMoves(int count) override { addMoves(count, true); }
    void resetSwapCount() override { swapCount = 0; }
    int chargeReleaseItemCount() const override { return getChargeReleaseItemCount(); }
    void loseLevel() override;
    int score() const override { return score_; }
    bool isBonusMode() const override { return isBonusMode_; }
    Board* boardAt(int index) override { return getBoard(index); }
    engine::Node* targetForm() override { return _targetForm; }
    engine::Node* goalIcon(std::size_t) override { return nullptr; }
    engine::Vec2 goalIconPosition(std::size_t) override { return {}; }
    int pieceScore() const override { return pieceScore_; }
    void setPieceScore(int points) override { pieceScore_ = points; }
    int comboCount() const override { return comboCount_; }
    void addSwapCount() override { ++swapCount; }
    void setTreasureDropped(bool dropped) override { isTreasureDropped = dropped; }
    int currentBoardIndex() const override { return curBoardIndex; }
    bool acceptsTouches() const override;
    int teachIndex() const override { return _teachIndex; }
    engine::Node* gameLayer() override { return _gameLayer; }

    // The in-level layer's form of the goals (not owned), and the tutorial step running.
    void setTargetForm(engine::Node* form) { _targetForm = form; }
    void setTeachIndex(int index) { _teachIndex = index; }
    void setLevelOver(bool over) { isLevelOver_ = over; }
    void setBonusMode(bool on) { isBonusMode_ = on; }
    void setSettling(bool on) { isSettling = on; }

    // The run's state, named as the level flow names it.
    bool isStable = false;
    std::unique_ptr<Level> level;
    int curBoardIndex = 0;
    int curOrderPos = 0;
    int starCount = 0;
    int score_ = 0;
    int pieceScore_ = 10;
    int moveCount = 0;
    int comboCount_ = 0;
    int curPropType = kPropNone;
    float idleTime = 0.f;
    float flashTime = 0.f;
    bool isBonusMode_ = false;
    bool isSettling = false;
    bool isLevelOver_ = false;
    engine::RefPtr<engine::Node> boardsLayer;
    bool isLastMovesWarningPending = true;
    bool isDelaying = false;
    std::vector<LevelTarget> targets_;
    ILevelLayer* gamePlayLayer = nullptr;
    std::vector<BoxSprite*> startPieces;
    int reviveCount = 0;
    int swapCount = 0;
    bool isTreasureDropped = false;
    int noMatchCount = 0;
    float landSoundTime = 0.f;
    bool isSkipSettle = false;
    std::unique_ptr<RandomObject> random;
    // The prop-button form's pop-up flag, set when the last move is spent; kept here until
    // that form exists.
    bool isPopupForm = false;

private:
    void setUpFromLevel();
    void finishStartTour(const std::vector<int>& order);
    void breakStartLines(Board& board);
    // Steps 14 and 15 of the per-frame step: the reshuffle count and the hint, or the move
    // to the next board once this one has no targets left.
    void countReshuffleAndHint(Board* board, bool needShuffle, bool reshuffle);
    void moveToNextBoard(Board* board, bool needShuffle);
    // Plays one planned fill step on the sprite boards; false when its piece is not there
    // (or cannot be made).
    bool playFillStep(const FillStep& step);

    engine::Node* _gameLayer = nullptr;
    engine::Node* _targetForm = nullptr;
    int _teachIndex = -1;
    bool _updating = false;
    bool _superTimeStarted = false;
    // Pauses run on the scene outlive nothing: their ends check this token.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
