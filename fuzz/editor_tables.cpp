// Random bytes for the editor tables ("gamedata.bin"), the system variables
// ("Scene/questvar.bin") and the runtime records built over whatever tables loaded. The
// first byte chooses the reader, the rest is the file.
#include "game/data/RDEffectData.h"
#include "game/data/RDStarAwardData.h"
#include "game/data/RDTeachData.h"
#include "game/data/RunDataManager.h"
#include "qenCore/data/EditorDataManager.h"
#include "qenCore/data/InputStream.h"

#include <cstdint>
#include <vector>

namespace {

// Every getter over every cell and link the tables claim, plus one step beyond each end.
void readEveryCell(const cc::EditorDataManager& tables)
{
    // Both ends are inclusive: with 3 tables t runs from -1 to 3, and the outer two name no table.
    for (int t = -1; t <= tables.getTableCount(); ++t) {
        const int records = tables.getDataCountByType(t);
        tables.getElementCountByType(t);
        for (int r = -1; r <= records; ++r) {
            const int links = tables.getLinkDataCount(t, r);
            for (int l = -1; l <= links; ++l) {
                tables.getLinkDataType(t, r, l);
                tables.getLinkDataIndex(t, r, l);
                tables.getLinkDataValue1(t, r, l);
                tables.getLinkDataValue2(t, r, l);
            }
            // The bound is fixed rather than taken from the element count, so a record with 5
            // elements is still asked for fields 5 to 24.
            for (int f = -1; f <= 24; ++f) {
                tables.getValue<int>(t, r, f);
                tables.getString(t, r, f);
                tables.getVector<int>(t, r, f);
                tables.getData(t, r, f);
            }
        }
    }
}

void buildRecords()
{
    // Relies on the caller having loaded the tables first. initDatas comes before the lookups
    // below, and a lookup that yields null is skipped.
    qen::RunDataManager& runData = qen::RunDataManager::getInstance();
    runData.initDatas();
    if (auto* teach = runData.getRunData<qen::RDTeachData>()) {
        teach->readFromEditor();
        // One key serves as both arguments of getTeachElementByType, so only the pairs (-1, -1) to
        // (3, 3) are tried.
        for (int key = -1; key < 4; ++key) {
            teach->getNewTeachIndex(key);
            teach->getNewTeachIcon(key);
            teach->getTeachElementByType(key, key);
        }
    }
    if (auto* effects = runData.getRunData<qen::RDEffectData>())
        for (int group = -1; group <= 6; ++group)
            for (int i = -1; i < 3; ++i) effects->getNewEffectByType(group, i);
    if (auto* stars = runData.getRunData<qen::RDStarAwardData>())
        for (int i = -1; i < 4; ++i) stars->getStarAwardCount(i);
}

void exerciseVariables(cc::EditorDataManager& tables, const uint8_t* ops, size_t size)
{
    // Bytes are used in pairs, an index and an operation. The k + 1 test drops an odd last byte,
    // and the cap at 64 allows at most 32 operations.
    for (size_t k = 0; k + 1 < size && k < 64; k += 2) {
        // Read as signed, so byte 255 gives index -1 and negative indexes are tried too.
        const int i = static_cast<int8_t>(ops[k]);
        // The second byte both picks the case and gives the amount: 8 sets 8000, 5 changes by
        // -1500.
        switch (ops[k + 1] % 4) {
        case 0: tables.setSystemVariateValue(i, ops[k + 1] * 1000); break;
        case 1: tables.changeSystemVariateValue(i, -ops[k + 1] * 300); break;
        case 2: tables.resetLocalLSystemVariates(); break;
        default: tables.getSystemVariateValue(i); break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    cc::EditorDataManager& tables = cc::EditorDataManager::getInstance();
    // The tables are a singleton that outlives the call, so they are cleared before each input.
    tables.clear();
    std::vector<unsigned char> file(data + 1, data + size);
    cc::InputStream stream(file.data(), file.size());
    if (data[0] % 2 == 0) {
        tables.initGameDataWithStream(stream);
        readEveryCell(tables);
        buildRecords();
    } else {
        tables.initSystemVariatesAndQuestVarWithStream(stream);
        exerciseVariables(tables, data + 1, size - 1);
    }
    return 0;
}
