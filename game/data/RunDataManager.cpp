/*
 * Builds the typed readers and files each under its type's kIndex, the key getRunData looks up.
 * initDatas empties the map, then calls build once per reader type in a fixed order.
 */
#include "game/data/RunDataManager.h"

#include "game/data/RDAdCountAwardData.h"
#include "game/data/RDComboData.h"
#include "game/data/RDDailyBonusData.h"
#include "game/data/RDEffectData.h"
#include "game/data/RDElementData.h"
#include "game/data/RDEventExtraGiftData.h"
#include "game/data/RDEventMissionData.h"
#include "game/data/RDGeneralData.h"
#include "game/data/RDItemData.h"
#include "game/data/RDLoseVideoData.h"
#include "game/data/RDPropData.h"
#include "game/data/RDShopData.h"
#include "game/data/RDStarAwardData.h"
#include "game/data/RDTeachData.h"
#include "game/data/RDTowerStarAwardData.h"
#include "game/data/RDTurntableData.h"

namespace qen {

template <typename T>
void RunDataManager::build()
{
    // The reader is stored after init() has run, so it cannot be found in the map during its own
    // initialisation. The result of init() does not affect storing.
    auto reader = std::make_unique<T>();
    reader->init();
    _readers[T::kIndex] = std::move(reader);
}

void RunDataManager::initDatas()
{
    // This destroys the old readers, so pointers obtained from getRunData before a rebuild must be
    // fetched again.
    _readers.clear();
    build<RDGeneralData>();
    build<RDElementData>();
    build<RDPropData>();
    build<RDComboData>();
    build<RDEffectData>();
    build<RDDailyBonusData>();
    build<RDShopData>();
    build<RDEventMissionData>();
    build<RDEventExtraGiftData>();
    build<RDTeachData>();
    build<RDItemData>();
    build<RDTurntableData>();
    build<RDStarAwardData>();
    build<RDTowerStarAwardData>();
    build<RDAdCountAwardData>();
    build<RDLoseVideoData>();
}

} // namespace qen
