#pragma once

#include "qenCore/base/CreateT.h"
#include "qenCore/scene/BaseScene.h"

namespace qen {

// The tower map (game state 7): shows the form "tower"; the back key may quit the game.
class TowerScene : public cc::CreateT<TowerScene, cc::BaseScene> {
public:
    bool init() override;

protected:
    friend class cc::CreateSimpleT<TowerScene, cc::BaseScene>;
    TowerScene() = default;
};

} // namespace qen
