#pragma once

#include "qenCore/base/CreateT.h"
#include "qenCore/scene/BaseScene.h"

#include <cstdint>

namespace qen {

// The first scene: shows the cover picture over black while the game's data loads, one
// step per frame, and switches to the cover (game state 2) at step 60.
//
// Of the loading steps, these run so far: the returning-player hook (step 0), the scene
// registry (step 5), the player's sound switches (step 20) and the switch to the cover
// (step 60). The data files, managers and registries of the other steps (0 to 9, 20 to 24,
// 36 and 40 to 44) are added by the preload loader, each in its step.
class PreloadScene : public cc::CreateT<PreloadScene, cc::BaseScene> {
public:
    static constexpr const char* kCoverPicture = "img/loading_cover.jpg";
    // The per-frame steps start this long after the scene is built.
    static constexpr float kStartDelaySeconds = 0.5f;
    static constexpr std::int32_t kFirstStep = 0;
    static constexpr std::int32_t kSceneRegistryStep = 5;
    static constexpr std::int32_t kPlayerStateStep = 20;
    static constexpr std::int32_t kCoverStep = 60;

    bool init() override;
    // Runs the work of the current step, then counts it.
    void update(float dt) override;

    std::int32_t getStep() const { return _step; }

protected:
    friend class cc::CreateSimpleT<PreloadScene, cc::BaseScene>;
    PreloadScene() = default;

private:
    void runStep(std::int32_t step);

    std::int32_t _step = 0;
};

} // namespace qen
