#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "qenCore/action/ActionData.h"

namespace cc {

// One entry of "gameaction.bin" (its index is the action id): an optional initial state put on
// the node before the action runs, and the action itself.
struct ControlActionData {
    bool hasInitialState = false;
    engine::Vec2 offset;             // added to the node's position
    engine::Vec2 scale{1.f, 1.f};
    engine::Vec3 rotation;           // degrees
    engine::Color4B color{255, 255, 255, 255}; // r, g, b; a is the opacity
    ActionData action;
};

} // namespace cc
