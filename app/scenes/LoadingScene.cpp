/*
 * Shows a random tip and picture for a short delay, then calls the continuation it was given. Both
 * random choices draw from one generator, the tip first, so their order decides what a seeded run
 * shows. If no continuation has been set by the end of the delay, nothing is called and the scene
 * stays.
 */
#include "app/scenes/LoadingScene.h"

#include "app/scenes/SceneForm.h"
#include "engine/2d/Label.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/platform/Random.h"
#include "game/level/LevelManager.h"
#include "qenCore/ui/UIManager.h"

#include <vector>

namespace qen {

const std::array<const char*, 4> LoadingScene::kTips = {
    "Tips:  Any coins or bundle purchase will remove ads...",
    "Tips:  You can buy lives and booster with cash......",
    "Tips:  The booster will make game easier......",
    "Tips:  You can't use booster in tutorial levels......",
};

bool LoadingScene::init()
{
    if (!cc::BaseScene::init()) {
        return false;
    }
    openSceneForm(this, "zhuanchang");
    engine::Node* form = cc::UIManager::getInstance().getFormByName("zhuanchang", 0);
    showTip(form);
    showPicture(form);

    // The continuation is read when the delay ends: enterToNextScene hands it over after
    // the scene is built.
    runAction(engine::Sequence::create(engine::DelayTime::create(kDelaySeconds), engine::CallFunc::create([this] {
        if (_next) {
            _next();
        }
    })));
    return true;
}

void LoadingScene::showTip(engine::Node* form)
{
    // Fisher-Yates on the process-wide generator, so a seeded run shows the same tip.
    std::vector<std::string> tips(kTips.begin(), kTips.end());
    // With four tips i runs 3, 2, 1 and j is drawn from 0 to i, which takes three draws.
    for (std::size_t i = tips.size() - 1; i > 0; --i) {
        const auto j = static_cast<std::size_t>(engine::Random::next()) % (i + 1);
        std::swap(tips[i], tips[j]);
    }
    // Kept even when the form has no label to show it.
    _shownTip = tips.front();
    if (auto* label = dynamic_cast<engine::Label*>(findNodeByName(form, "tb1"))) {
        label->setString(_shownTip);
    }
}

void LoadingScene::showPicture(engine::Node* form)
{
    // Tower mode keeps this picture and makes no draw; otherwise a draw of 7 gives index 1, "or4".
    std::string picture = "or6";
    if (!LevelManager::getInstance().isTowerMode) {
        static const char* const kPictures[] = {"or3", "or4", "or5"};
        picture = kPictures[engine::Random::next() % 3];
    }
    if (engine::Node* node = findNodeByName(form, picture)) {
        node->setVisible(true);
    }
}

} // namespace qen
