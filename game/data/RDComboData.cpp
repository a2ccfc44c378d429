/*
 * Loads the combo records and serves them by position as pointers into the list, which a further
 * init() replaces.
 */
#include "game/data/RDComboData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDComboData::init()
{
    _combos = readRecordList<Combo>(kTable, kCount, [](const RecordReader& in) {
        return Combo{in.animation(0), in.text(1), in.integer(2)};
    });
    return true;
}

const Combo* RDComboData::getComboByType(int i) const
{
    return recordAt(_combos, i);
}

} // namespace qen
