#include "tools/levelrunner/RunnerLevelLayer.h"

#include "game/level/LevelController.h"

namespace levelrunner {

void RunnerLevelLayer::open(const char* form)
{
    if (_controller) _controller->setLevelOver(true);
    if (_form.empty()) _form = form;
}

void RunnerLevelLayer::showWin() { open("win"); }

void RunnerLevelLayer::showMoreForm()
{
    open("more_5");
    if (_controller) _controller->setBoardTouchEnable(false);
}

void RunnerLevelLayer::showFailFormByShuffle() { open("lose"); }

void RunnerLevelLayer::showLoseForm() { open("lose"); }

} // namespace levelrunner
