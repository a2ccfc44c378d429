/*
 * Turns end-of-level calls into flags on the controller and one stored form name, which the
 * runner's loop polls.
 */
#include "tools/levelrunner/RunnerLevelLayer.h"

#include "game/level/LevelController.h"

namespace levelrunner {

void RunnerLevelLayer::open(const char* form)
{
    if (_controller) _controller->setLevelOver(true);
    // After "more_5", a later "lose" changes nothing, so the result stays "out_of_moves".
    if (_form.empty()) _form = form;
}

void RunnerLevelLayer::playComboAnimation(int)
{
    // The layer starts the next count once it has shown a combo.
    if (_controller && !_controller->isLevelOver()) _controller->comboCount_ = 0;
}

void RunnerLevelLayer::showWin()
{
    if (!_controller) return;
    // No form is recorded yet, so isDecided() stays false and frames keep running until
    // showWinLayer().
    _controller->setLevelOver(true);
    _controller->setBonusMode(true);
}

void RunnerLevelLayer::processSuperTime()
{
    if (_controller) _controller->setSettling(true);
}

void RunnerLevelLayer::showWinLayer() { open("win"); }

void RunnerLevelLayer::showMoreForm()
{
    open("more_5");
    if (_controller) _controller->setBoardTouchEnable(false);
}

void RunnerLevelLayer::showFailFormByShuffle() { open("lose"); }

void RunnerLevelLayer::showLoseForm() { open("lose"); }

} // namespace levelrunner
