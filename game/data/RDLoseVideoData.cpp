/*
 * Loads the rewards of the lost-level video with their weights.
 */
#include "game/data/RDLoseVideoData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDLoseVideoData::init()
{
    _items = readRecordList<LoseVideoRewardItem>(kTable, -1, [](const RecordReader& in) {
        // The last link counts: of three links, link 2 is used.
        return LoseVideoRewardItem{in.linkReward(in.linkCount() - 1, true), in.byte(0)};
    });
    return true;
}

} // namespace qen
