#pragma once

#include "game/board/Board.h"
#include "game/level/ILevelLayer.h"
#include "game/level/LevelController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// The in-level layer without forms: every call is recorded by name ("changeEmoji 2",
// "playComboAnimation 4", "changeSkipSettleBtnState 0" ...), and the end-of-level calls
// do to the controller what the real layer does: showWin, showMoreForm,
// showFailFormByShuffle and showLoseForm end the level (showMoreForm also turns the
// board's touches off). The forms the real layer would open are recorded by layout name:
// "more_5" (out of moves), "lose" (failed by reshuffles or lost), "win" (the won form).
// By default a won level goes straight through the bonus settlement: showWin sets the
// bonus mode and processSuperTime the settling, so the controller's next idle frames
// settle and reach "win".
class HeadlessLevelLayer : public ILevelLayer {
public:
    void updateScoreUI() override { record("updateScoreUI"); }
    void updateMoveCountUI() override { record("updateMoveCountUI"); }
    void updateTargetUI() override { record("updateTargetUI"); }
    void changeEmoji(int state) override { record("changeEmoji " + std::to_string(state)); }
    void playComboAnimation(int combo) override
    {
        record("playComboAnimation " + std::to_string(combo));
        // The real layer resets the combo once it has shown it.
        if (controller && !controller->isLevelOver()) controller->comboCount_ = 0;
    }
    void showLastMovesWarning() override { record("showLastMovesWarning"); }
    void showWin() override
    {
        record("showWin");
        if (!controller) return;
        controller->setLevelOver(true);
        if (bonusAtOnce) controller->setBonusMode(true);
    }
    void showMoreForm() override
    {
        record("showMoreForm");
        if (controller) {
            controller->setLevelOver(true);
            controller->setBoardTouchEnable(false);
        }
        forms.push_back("more_5");
    }
    void showFailFormByShuffle() override
    {
        record("showFailFormByShuffle");
        if (controller) controller->setLevelOver(true);
        forms.push_back("lose");
    }
    void showLoseForm() override
    {
        record("showLoseForm");
        if (controller) controller->setLevelOver(true);
        forms.push_back("lose");
    }
    void processSuperTime() override
    {
        record("processSuperTime");
        if (controller && settleAtOnce) controller->setSettling(true);
    }
    void changeSkipSettleBtnState(bool visible) override
    {
        record(std::string("changeSkipSettleBtnState ") + (visible ? "1" : "0"));
    }
    void showWinLayer() override
    {
        record("showWinLayer");
        forms.push_back("win");
    }

    // How often a call of this name (the whole recorded text) was made.
    int count(const std::string& call) const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    bool opened(const std::string& form) const { return std::find(forms.begin(), forms.end(), form) != forms.end(); }

    LevelController* controller = nullptr; // the controller this layer plays for (not owned)
    bool bonusAtOnce = true;
    bool settleAtOnce = true;
    std::vector<std::string> calls;
    std::vector<std::string> forms;

private:
    void record(const std::string& call) { calls.push_back(call); }
};

} // namespace testsupport
