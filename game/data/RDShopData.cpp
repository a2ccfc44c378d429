/*
 * Loads the shop entries; the braces fill GoodsInfo by position, so the reads must follow its
 * declaration order.
 */
#include "game/data/RDShopData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDShopData::init()
{
    _goods = readRecordList<GoodsInfo>(kTable, -1, [](const RecordReader& in) {
        return GoodsInfo{in.text(0), in.animation(1), in.integer(2), in.integer(3), in.integer(4), in.integer(5)};
    });
    return true;
}

} // namespace qen
