/*
 * Loads the item records and looks them up by position.
 */
#include "game/data/RDItemData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDItemData::init()
{
    _items = readRecordList<Item>(kTable, kCount, [](const RecordReader& in) {
        // Item declares f1 before f0 and the braces fill in declaration order, so field 1 comes
        // first.
        return Item{in.animation(1), in.text(0), in.text(2), in.text(3), in.animation(4), in.animation(5), in.animation(6)};
    });
    return true;
}

const Item* RDItemData::getItemByType(int i) const
{
    return recordAt(_items, i);
}

} // namespace qen
