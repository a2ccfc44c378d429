#pragma once

#include <string>

class LevelController;

// What the level controller asks of the in-level layer: its displays and the end-of-level
// flow. The game's in-level layer implements it; tests and the level runner use a headless
// one (tests/support/HeadlessLevelLayer.h).
class ILevelLayer {
public:
    virtual ~ILevelLayer() = default;

    virtual void updateScoreUI() = 0;
    virtual void updateMoveCountUI() = 0;
    virtual void updateTargetUI() = 0;
    // The emoji's state (2: worried at five moves left).
    virtual void changeEmoji(int state) = 0;
    virtual void playComboAnimation(int combo) = 0;
    // The five-moves-left warning: the game form's child "or34" shown with its enter action.
    virtual void showLastMovesWarning() = 0;
    // Every goal met: sets the controller's isLevelOver, later its isBonusMode.
    virtual void showWin() = 0;
    // Out of moves: sets isLevelOver and turns the board's touches off; the "more_5" form.
    virtual void showMoreForm() = 0;
    // Failed by reshuffles: sets isLevelOver; the "lose" form.
    virtual void showFailFormByShuffle() = 0;
    // A walker has nowhere left to go: the level is lost through the "lose" form.
    virtual void showLoseForm() = 0;
    // The bonus settlement of a won level (spending the remaining moves).
    virtual void processSuperTime() = 0;
    virtual void changeSkipSettleBtnState(bool visible) = 0;
    // The won form, after the settlement.
    virtual void showWinLayer() = 0;
};
