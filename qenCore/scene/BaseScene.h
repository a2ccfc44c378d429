#pragma once

#include "engine/scene/Scene.h"
#include "qenCore/base/CreateT.h"

namespace cc {

// The base of every game scene. Its initialisation drops the forms of the previous scene
// (the form manager's clear) and resets the camera manager (no followed object, the empty
// limit rectangle). Entering and leaving do the engine's defaults.
class BaseScene : public CreateSimpleT<BaseScene, engine::Scene> {
public:
    bool init() override;

protected:
    friend class CreateSimpleT<BaseScene, engine::Scene>;
    BaseScene() = default;
};

} // namespace cc
