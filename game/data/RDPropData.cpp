/*
 * Loads the nine prop records and serves them by position, with null for a position outside the
 * list.
 */
#include "game/data/RDPropData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDPropData::init()
{
    _props = readRecordList<Prop>(kTable, kCount, [](const RecordReader& in) {
        Prop p;
        p.f0 = in.animation(0);
        p.f1 = in.animation(1);
        p.f2 = in.integer(2);
        p.f3 = in.integer(3);
        // Fields 4 to 6 are kept as signed 8-bit numbers, -128 to 127, unlike the full integers
        // before them.
        p.f4 = in.byte(4);
        p.f5 = in.byte(5);
        p.f6 = in.byte(6);
        p.f7 = in.animation(7);
        p.f8 = in.animation(8);
        p.f9 = in.text(9);
        p.f10 = in.animation(10);
        return p;
    });
    return true;
}

const Prop* RDPropData::getPropByType(int i) const
{
    return recordAt(_props, i);
}

} // namespace qen
