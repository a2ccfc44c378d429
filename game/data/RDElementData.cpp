/*
 * Loads the piece records into a map keyed by the type stored in each record, so lookups do not
 * depend on table position.
 */
#include "game/data/RDElementData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDElementData::init()
{
    _elements.clear();
    const int count = recordCountOf(kTable);
    for (int r = 0; r < count; ++r) {
        const RecordReader in(kTable, r);
        Element e;
        e.f0 = in.text(0);
        e.f1 = in.animation(1);
        e.f2 = in.animation(2);
        e.f3 = in.integer(3);
        e.f4 = in.text(4);
        e.f5 = in.animation(5);
        e.f6 = in.integer(6);
        e.f7 = in.text(7);
        e.f8 = in.text(8);
        e.f9 = in.animation(9);
        // Assigning through [] is what lets a later record of the same type win; emplace() would
        // keep the first.
        _elements[e.f6] = std::move(e);
    }
    return true;
}

const Element* RDElementData::getElementByType(int type) const
{
    const auto found = _elements.find(type);
    return found == _elements.end() ? nullptr : &found->second;
}

} // namespace qen
