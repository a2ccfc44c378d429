/*
 * Adapts the effect tables to the interface the skeletal particle effects read from. Queries pick
 * text fields out of the current reader's records and return copies, and a missing reader gives
 * empty results.
 */
#include "game/data/RDEffectSpineRecords.h"

#include "game/data/RDEffectData.h"
#include "qenCore/effect/SpineParticleEffect.h"

namespace qen {

namespace {

const RDEffectData* effectData()
{
    return RunDataManager::getInstance().getRunData<RDEffectData>();
}

} // namespace

std::string RDEffectSpineRecords::getEffectGroupName(int row) const
{
    const RDEffectData* data = effectData();
    const Effect* effect = data ? data->getEffectByType(row) : nullptr;
    return effect ? effect->f3 : std::string();
}

SpineEffectRecords::NewEffect RDEffectSpineRecords::getNewEffect(int kind, int index) const
{
    const RDEffectData* data = effectData();
    if (!data) return {};
    // The qen:: is needed: inside this class plain NewEffect is the type from the base, which
    // takes f2 to f6 but not the animation id f1.
    const qen::NewEffect record = data->getNewEffectByType(kind, index);
    return NewEffect{record.f2, record.f3, record.f4, record.f5, record.f6};
}

void RDEffectSpineRecords::install()
{
    // Static, because setRecords() is given its address, which must stay valid after install()
    // returns.
    static const RDEffectSpineRecords records;
    SpineParticleEffect::setRecords(&records);
}

} // namespace qen
