/*
 * Loads two effect tables: a fixed list looked up by position, and a newer set sorted into six
 * groups. The lookups differ on a miss: the first gives null, the second an empty record by value.
 */
#include "game/data/RDEffectData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDEffectData::init()
{
    _effects = readRecordList<Effect>(kTable, kCount, [](const RecordReader& in) {
        return Effect{in.text(0), in.animation(1), in.text(2), in.text(3)};
    });
    // The loop below appends, so without this a second init() would double the groups.
    for (auto& group : _newEffects) group.clear();
    const int count = recordCountOf(kNewEffectTable);
    for (int r = 0; r < count; ++r) {
        const RecordReader in(kNewEffectTable, r);
        const int group = in.integer(0);
        // A record naming no group of the six is left out.
        if (group < 0 || group >= kGroupCount) continue;
        _newEffects[static_cast<std::size_t>(group)].push_back(
            NewEffect{in.animation(1), in.text(2), in.text(3), in.text(4), in.text(5), in.text(6)});
    }
    return true;
}

const Effect* RDEffectData::getEffectByType(int i) const
{
    return recordAt(_effects, i);
}

NewEffect RDEffectData::getNewEffectByType(int group, int i) const
{
    if (group < 0 || group >= kGroupCount) return {};
    // Replacing the index before the lookup means that asking group 3 for entry 4 works even when
    // it holds one entry.
    if (group == 3) i = 0;
    const NewEffect* entry = recordAt(_newEffects[static_cast<std::size_t>(group)], i);
    return entry ? *entry : NewEffect{};
}

std::size_t RDEffectData::getNewEffectCount(int group) const
{
    // Group 3 reports its real size too, although getNewEffectByType() reaches only its first
    // entry.
    return group < 0 || group >= kGroupCount ? 0 : _newEffects[static_cast<std::size_t>(group)].size();
}

} // namespace qen
