#pragma once

#include "game/level/ILevelLayer.h"

#include <string>

class LevelController;

namespace levelrunner {

// The in-level layer of a headless run: no displays, and the end-of-level flow reduced to
// what it does to the controller and which form would open. It ends the level as the
// game's layer does and declines the out-of-moves offer (no moves are bought), so the
// first form decides the run. A won level goes through the controller's settlement at
// once: the layer sets the bonus mode, and its bonus time hands out no pieces for the
// remaining moves but lets the controller settle, which opens the won form.
class RunnerLevelLayer final : public ILevelLayer {
public:
    // The controller the layer acts on (not owned); set before the level starts.
    void setController(LevelController* controller) { _controller = controller; }

    void updateScoreUI() override {}
    void updateMoveCountUI() override {}
    void updateTargetUI() override {}
    void changeEmoji(int) override {}
    void playComboAnimation(int combo) override;
    void showLastMovesWarning() override {}
    void showWin() override;
    void showMoreForm() override;
    void showFailFormByShuffle() override;
    void showLoseForm() override;
    void processSuperTime() override;
    void changeSkipSettleBtnState(bool) override {}
    void showWinLayer() override;

    // The first form opened: "win", "more_5" or "lose"; empty while the level is undecided.
    const std::string& openedForm() const { return _form; }
    bool isDecided() const { return !_form.empty(); }

private:
    void open(const char* form);

    LevelController* _controller = nullptr;
    std::string _form;
};

} // namespace levelrunner
