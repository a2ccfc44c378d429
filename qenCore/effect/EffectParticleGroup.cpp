#include "qenCore/effect/EffectParticleGroup.h"

namespace cc {

namespace {

EffectParticleGroupMaker& maker()
{
    static EffectParticleGroupMaker current;
    return current;
}

} // namespace

ParticleNode* createEffectParticleGroup(const std::string& name)
{
    if (name.empty()) return nullptr;
    if (maker()) return maker()(name);
    return nullptr;
}

void setEffectParticleGroupMaker(EffectParticleGroupMaker replacement)
{
    maker() = std::move(replacement);
}

} // namespace cc
