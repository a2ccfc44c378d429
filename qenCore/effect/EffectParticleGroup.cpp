/*
 * Creates particle groups by name through a process-wide maker function, or through the particle
 * data manager while no maker is set. An empty name gives null before either is asked.
 */
#include "qenCore/effect/EffectParticleGroup.h"

#include "qenCore/particle/ExtendParticleDataManager.h"

namespace cc {

namespace {

EffectParticleGroupMaker& maker()
{
    // Constructed on first use, so it is ready whenever the setter is first called.
    static EffectParticleGroupMaker current;
    return current;
}

} // namespace

ParticleGroup* createEffectParticleGroup(const std::string& name)
{
    if (name.empty()) return nullptr;
    if (maker()) return maker()(name);
    return ExtendParticleDataManager::getInstance().createParticleGroupByName(name);
}

void setEffectParticleGroupMaker(EffectParticleGroupMaker replacement)
{
    maker() = std::move(replacement);
}

} // namespace cc
