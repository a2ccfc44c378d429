/*
 * Loads the single record of general settings into one struct that callers read by reference.
 */
#include "game/data/RDGeneralData.h"

#include "game/data/RecordReader.h"

namespace qen {

bool RDGeneralData::init()
{
    const RecordReader in(kTable, 0);
    // Filled as a local and moved over at the end, so _general keeps its old values until the last
    // field is read. References from getGeneralData() stay valid and then show the new values.
    General g;
    g.f0 = in.animation(0);
    g.f1 = in.animation(1);
    g.f2 = in.animation(2);
    g.f3 = in.animation(3);
    g.f4 = in.animation(4);
    g.f5 = in.animation(5);
    g.f6 = in.text(6);
    g.f7 = in.text(7);
    g.f8 = in.animation(8);
    g.f9 = in.animation(9);
    g.f10 = in.text(10);
    g.f11 = in.text(11);
    g.f12 = in.animation(12);
    g.f13 = in.animation(13);
    g.f14 = in.animation(14);
    g.f15 = in.text(15);
    g.f16 = in.text(16);
    g.f17 = in.text(17);
    g.f18 = in.integer(18);
    g.f19 = in.integer(19);
    _general = std::move(g);
    return true;
}

} // namespace qen
