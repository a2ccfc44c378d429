#pragma once

#include "qenCore/base/CreateT.h"
#include "qenCore/scene/BaseScene.h"

namespace qen {

// A level (game state 5): loads the board's sprite frames ("board.plist") once, shows the
// in-level form named by the start-up configuration, and passes the back key to the forms.
class GameScene : public cc::CreateT<GameScene, cc::BaseScene> {
public:
    bool init() override;

protected:
    friend class cc::CreateSimpleT<GameScene, cc::BaseScene>;
    GameScene() = default;
};

} // namespace qen
