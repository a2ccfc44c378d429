/*
 * Reads the event-map gifts into a list; init() assigns the whole list, so running it again
 * duplicates nothing.
 */
#include "game/data/RDEventExtraGiftData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDEventExtraGiftData::init()
{
    _gifts = readRecordList<EventExtraGiftInfo>(kTable, -1, [](const RecordReader& in) {
        return EventExtraGiftInfo{in.integer(0), in.animation(1), in.integer(2), in.integer(3)};
    });
    return true;
}

} // namespace qen
