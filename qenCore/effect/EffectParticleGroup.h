#pragma once

#include "qenCore/particle/ParticleGroup.h"

#include <functional>
#include <string>

namespace cc {

// The one place effects make a particle group of the particle editor by its name: every
// skeletal effect and board effect goes through it. Null when no group has that name.
// The group is auto-released; the caller adds it to a node.
ParticleGroup* createEffectParticleGroup(const std::string& name);

// Replaces how groups are made (an empty function restores the default: the particle data
// manager's createParticleGroupByName). Tests use it to stand in simple marker nodes.
using EffectParticleGroupMaker = std::function<ParticleGroup*(const std::string& name)>;
void setEffectParticleGroupMaker(EffectParticleGroupMaker maker);

} // namespace cc
