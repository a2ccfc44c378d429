#pragma once

#include "game/board/CandyAndTargetID.h"

#include <string>

namespace cc {
struct AnimationID;
}
namespace engine {
class Node;
}
namespace qen {
struct Element;
}

// The services a piece sprite calls for its looks: its element record, the death effects
// of other subsystems (particle groups, animation and spine particle effects) and sounds.
// The game installs one that reaches the real managers; until those exist, the default
// finds element records in the runtime data, plays sounds through the sound manager and
// creates no effect (the effect calls return null and the piece goes on without them).
class PieceEffects {
public:
    virtual ~PieceEffects() = default;

    // The element record of an id, null when there is none.
    virtual const qen::Element* elementByType(CandyAndTargetID id);
    // A particle group made by name (auto-released), null when it cannot be made.
    virtual engine::Node* createParticleGroupByName(const std::string& name);
    // An animation effect that plays once and removes itself, null when it cannot be made.
    virtual engine::Node* createAnimationEffect(const cc::AnimationID& id);
    // The spine particle effect of a line special, null when it cannot be made.
    virtual engine::Node* createSpineParticleEffect(CandyAndTargetID id);
    // Plays a sound effect by path.
    virtual void playSound(const std::string& path);

    // The installed services; the default ones when none is installed.
    static PieceEffects& current();
    // Installs `effects` (not owned; null restores the default).
    static void install(PieceEffects* effects);
};
