#pragma once

#include "qenCore/base/CreateT.h"
#include "qenCore/scene/BaseScene.h"

namespace qen {

// The cover (game state 2): shows the form "cover".
class CoverScene : public cc::CreateT<CoverScene, cc::BaseScene> {
public:
    bool init() override;

protected:
    friend class cc::CreateSimpleT<CoverScene, cc::BaseScene>;
    CoverScene() = default;
};

} // namespace qen
