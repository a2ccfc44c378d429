#pragma once

#include "game/data/RewardInfo.h"
#include "qenCore/animation/AnimationID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qen {

// The editor table of reward goods: field 1 item type, field 2 count.
constexpr int kRewardGoodsTable = 15;

// Reads the fields of one editor record (cc::EditorDataManager) in the forms the runtime
// records use. A missing cell gives the table's neutral value (0, the empty text, the
// animation id (-1, -1)).
class RecordReader {
public:
    RecordReader(int type, int record) : _type(type), _record(record) {}

    int integer(int field) const;
    // The integer cut to 8 or 16 bits.
    int8_t byte(int field) const { return static_cast<int8_t>(integer(field)); }
    int16_t int16(int field) const { return static_cast<int16_t>(integer(field)); }
    const std::string& text(int field) const;
    // An animation id from a point cell (x, y): class id x, action id y, step 0, self-update,
    // looping forward. Anything but a two-number cell gives class and action id -1.
    cc::AnimationID animation(int field) const;

    int linkCount() const;
    // The target record index of link i, or -1.
    int linkIndex(int i) const;
    // The reward behind link i: item type and count are fields 1 and 2 of the link's
    // target record, in table 15 or, with `ownTarget`, in the table the link names. It is
    // time-limited when the link's value 1 is not 0 and the item type can be time-limited.
    RewardInfo linkReward(int i, bool ownTarget) const;

    int type() const { return _type; }
    int record() const { return _record; }

private:
    int _type;
    int _record;
};

// The record count of an editor table (0 when it does not exist).
int recordCountOf(int table);

// Records 0 to count - 1 of `table` read by `read(RecordReader)`; all records when count
// is negative. A fixed count is read whether or not the table holds that many: missing
// records give neutral values.
template <typename T, typename Read>
std::vector<T> readRecordList(int table, int count, Read read)
{
    const int n = count < 0 ? recordCountOf(table) : count;
    std::vector<T> records;
    records.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) records.push_back(read(RecordReader(table, r)));
    return records;
}

// Entry i of a record list, or null when i is negative or beyond the list.
template <typename T>
const T* recordAt(const std::vector<T>& records, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < records.size() ? &records[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace qen
