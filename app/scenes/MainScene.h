#pragma once

#include "qenCore/base/CreateT.h"
#include "qenCore/scene/BaseScene.h"

namespace qen {

// The level map (game state 3): shows the form "map"; the back key may quit the game.
class MainScene : public cc::CreateT<MainScene, cc::BaseScene> {
public:
    bool init() override;

protected:
    friend class cc::CreateSimpleT<MainScene, cc::BaseScene>;
    MainScene() = default;
};

} // namespace qen
