/*
 * Loads the rewards for watched ads, one entry per table record, each pairing its threshold with
 * the rewards its links lead to.
 */
#include "game/data/RDAdCountAwardData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDAdCountAwardData::init()
{
    _awards = readRecordList<AdCountAward>(kTable, -1, [](const RecordReader& in) {
        AdCountAward award;
        award.threshold = in.integer(0);
        const int links = in.linkCount();
        for (int l = 0; l < links; ++l) award.rewards.push_back(in.linkReward(l, false));
        return award;
    });
    return true;
}

} // namespace qen
