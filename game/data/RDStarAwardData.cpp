#include "game/data/RDStarAwardData.h"

#include "game/data/RecordReader.h"

#include <algorithm>

namespace qen {

bool RDStarAwardData::init()
{
    _rewards.clear();
    _counts.clear();
    const int count = recordCountOf(kTable);
    for (int r = 0; r < count; ++r) {
        const RecordReader in(kTable, r);
        // A negative repeat count adds nothing, and so does a record that would repeat its
        // rewards beyond what the table's 16-bit counts can address.
        int repeats = std::max(0, in.integer(0));
        const int links = std::max(0, in.linkCount());
        if (links > 0 && repeats > kMaxRewardsPerRecord / links) repeats = 0;
        for (int n = 0; n < repeats; ++n)
            for (int l = 0; l < links; ++l) _rewards.push_back(in.linkReward(l, false));
        _counts.push_back(repeats * links);
    }
    return true;
}

int RDStarAwardData::getStarAwardCount(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= _counts.size()) return 0;
    int sum = 0;
    for (int r = 0; r <= i; ++r) sum += _counts[static_cast<std::size_t>(r)];
    return sum;
}

} // namespace qen
