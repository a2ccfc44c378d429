#pragma once

#include "qenCore/base/CreateT.h"
#include "qenCore/scene/BaseScene.h"

namespace qen {

// The event map (game state 4): shows the event form named by the start-up configuration.
class EventScene : public cc::CreateT<EventScene, cc::BaseScene> {
public:
    bool init() override;

protected:
    friend class cc::CreateSimpleT<EventScene, cc::BaseScene>;
    EventScene() = default;
};

} // namespace qen
