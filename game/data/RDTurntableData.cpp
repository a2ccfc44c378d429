/*
 * Fills both wheel lists through readRecordList, one lambda call per record, so slot i of a list
 * is record i of its table.
 */
#include "game/data/RDTurntableData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDTurntableData::init()
{
    // A count of -1 reads every record.
    _items = readRecordList<TurntableItem>(kTable, -1, [](const RecordReader& in) {
        return TurntableItem{in.integer(0), in.byte(1), in.byte(2), in.text(3), in.integer(4) != 0};
    });
    _winCoinItems = readRecordList<WinCoinTurntableItem>(kWinCoinTable, -1, [](const RecordReader& in) {
        return WinCoinTurntableItem{in.linkReward(in.linkCount() - 1, true), in.animation(1), in.integer(0)};
    });
    return true;
}

} // namespace qen
