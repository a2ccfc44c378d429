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
// The default finds element records in the runtime data, makes particle groups through the
// effects' group maker, makes the line specials' spine particle effect, plays sounds through
// the sound manager, and makes animation effects as players that play once and remove
// themselves when they complete.
// Tests install their own.
class PieceEffects {
public:
    virtual ~PieceEffects() = default;

    // The element record of an id, null when there is none.
    virtual const qen::Element* elementByType(CandyAndTargetID id);
    // A particle group made by name (auto-released), null when it cannot be made.
    virtual engine::Node* createParticleGroupByName(const std::string& name);
    // An animation effect that plays once and removes itself, null when it cannot be made.
    virtual engine::Node* createAnimationEffect(const cc::AnimationID& id);
    // An animation that keeps looping where it is put (portal decorations), null when it
    // cannot be made.
    virtual engine::Node* createLoopingAnimation(const cc::AnimationID& id);
    // The spine particle effect of a line special, null when it cannot be made.
    virtual engine::Node* createSpineParticleEffect(CandyAndTargetID id);
    // Plays a sound effect by path.
    virtual void playSound(const std::string& path);

    // The installed services; the default ones when none is installed.
    static PieceEffects& current();
    // Installs `effects` (not owned; null restores the default).
    static void install(PieceEffects* effects);
};
