/*
 * Writes tables as big-endian bytes in two passes: the names and field kinds of all tables, then
 * their records in the same table order. A cell is encoded by the kind of its column, not by how
 * the cell was made. The quest variable file is a separate, flat stream.
 */
#include "tests/support/GameDataFile.h"

#include "tests/support/BigEndianWriter.h"

namespace testsupport {

namespace {

void writeCell(BigEndianWriter& w, int16_t kind, const GameDataFile::Cell& cell)
{
    switch (kind) {
    case 0: w.WriteStringUTF8(cell.text); break;
    case 1: w.WriteJInt32(cell.number); break;
    case 2:
    case 3: w.WriteJInt16(static_cast<int16_t>(cell.number)).WriteJInt16(static_cast<int16_t>(cell.y)); break;
    case 4:
    case 5:
    case 6: w.WriteJInt16(static_cast<int16_t>(cell.number)); break;
    default: break;
    }
}

} // namespace

GameDataFile::GameDataFile(std::size_t count)
{
    for (std::size_t t = 0; t < count; ++t) tables.push_back({"table" + std::to_string(t), {}, {}});
}

std::string GameDataFile::bytes() const
{
    BigEndianWriter w;
    w.WriteJInt16(static_cast<int16_t>(tables.size()));
    for (const Table& table : tables) {
        w.WriteStringUTF8(table.name).WriteJInt16(static_cast<int16_t>(table.kinds.size()));
        for (int16_t kind : table.kinds) w.WriteJInt16(kind).WriteJInt16(0);
    }
    // The table count is written again to open the record section, whose tables carry no names and
    // are matched by position.
    w.WriteJInt16(static_cast<int16_t>(tables.size()));
    for (const Table& table : tables) {
        w.WriteJInt16(static_cast<int16_t>(table.records.size()));
        for (const Record& record : table.records) {
            w.WriteJInt16(static_cast<int16_t>(record.links.size()));
            for (const Link& link : record.links) w.WriteJInt16(link.type).WriteJInt16(link.index).WriteJInt16(link.value1).WriteJInt16(link.value2);
            // valueCount changes only this number: set to 5 with three cells, the file says 5 and
            // three cells still follow.
            w.WriteJInt16(static_cast<int16_t>(record.valueCount < 0 ? record.cells.size() : static_cast<std::size_t>(record.valueCount)));
            // A cell beyond the table's kinds is written as kind 1: with kinds {0}, the second
            // cell takes four bytes.
            for (std::size_t f = 0; f < record.cells.size(); ++f)
                writeCell(w, f < table.kinds.size() ? table.kinds[f] : int16_t(1), record.cells[f]);
        }
    }
    return w.str();
}

std::string QuestVarFile::bytes() const
{
    BigEndianWriter w;
    // An explicit count leaves the pairs alone: 5 with two pairs writes 5, then four bytes.
    w.WriteJInt16(static_cast<int16_t>(count < 0 ? static_cast<int>(scopes.size()) : count));
    for (const auto& [index, scope] : scopes) w.WriteInt8(index).WriteInt8(scope);
    return w.str();
}

} // namespace testsupport
