/*
 * Gives piece sprites one replaceable access point for element records, effect nodes and sounds.
 * Callers go through current(), which returns the object set by install() or else a shared default
 * whose virtual methods forward to the engine and game subsystems.
 */
#include "game/board/PieceEffects.h"

#include "game/board/PlayEffectLogic.h"
#include "qenCore/animation/AniPlayer.h"

#include "game/data/RDElementData.h"
#include "game/data/RunDataManager.h"
#include "qenCore/effect/EffectParticleGroup.h"
#include "qenCore/effect/SpineParticleEffect.h"
#include "qenCore/sound/SoundManager.h"

namespace {

// Not owned, so an installed object has to outlive its use through current(), or be replaced by
// install(nullptr) before it is destroyed.
PieceEffects* installed = nullptr;

} // namespace

const qen::Element* PieceEffects::elementByType(CandyAndTargetID id)
{
    const auto* elements = qen::RunDataManager::getInstance().getRunData<qen::RDElementData>();
    return elements ? elements->getElementByType(id) : nullptr;
}

engine::Node* PieceEffects::createParticleGroupByName(const std::string& name)
{
    return cc::createEffectParticleGroup(name);
}

engine::Node* PieceEffects::createAnimationEffect(const cc::AnimationID& id)
{
    return PlayEffectLogic::createAnimationPlayedOnce(id);
}

engine::Node* PieceEffects::createLoopingAnimation(const cc::AnimationID& id)
{
    // The caller's id is const, so the loop state is set on a copy.
    cc::AnimationID looping = id;
    looping.playState = cc::AniPlayLoop;
    return cc::AniPlayer::create(looping);
}

engine::Node* PieceEffects::createSpineParticleEffect(CandyAndTargetID id)
{
    return SpineParticleEffect::create(id, SpineParticleEffect::kLineDeath);
}

void PieceEffects::playSound(const std::string& path) { cc::SoundManager::getInstance().playSound(path); }

PieceEffects& PieceEffects::current()
{
    // Built on the first call and kept for the rest of the program, so the default stays available
    // after an installed object is taken out.
    static PieceEffects defaults;
    return installed ? *installed : defaults;
}

void PieceEffects::install(PieceEffects* effects) { installed = effects; }
