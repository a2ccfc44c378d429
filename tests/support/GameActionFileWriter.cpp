/*
 * Turns a type table and action trees held in memory into one big-endian byte stream: types first,
 * then entries, each list led by its int16 count. addType and addEntry only append, so call order
 * becomes file order. writer() builds the stream anew from both lists, passing an entry's action
 * to writeRecord, which writes parameters through writeValue and calls itself for children.
 */
#include "tests/support/GameActionFileWriter.h"

namespace testsupport {

GameActionFileWriter::Entry GameActionFileWriter::Entry::of(Record action)
{
    Entry entry;
    entry.hasAction = true;
    entry.action = std::move(action);
    return entry;
}

std::vector<int> GameActionFileWriter::editorKinds(int typeId)
{
    const int I = 1, F = 3, P = 4, V = 6, S = 7;
    switch (typeId) {
    case 3: case 43: case 44: case 57: case 59: return {I};
    case 4: case 5: return {F, P};
    case 6: case 7: case 10: case 11: return {F, F, F};
    case 8: case 9: return {F, V};
    case 12: case 13: return {F, P, F, I};
    case 14: case 15: return {F, P, P, P};
    case 16: case 17: case 22: return {F};
    case 18: case 21: return {F, I};
    case 19: case 20: return {F, I, I, I};
    // Parentheses give seven elements of kind 3; braces would give the two elements 7 and 3.
    case 23: return std::vector<int>(7, F);
    case 24: case 25: {
        std::vector<int> kinds{F, F};
        kinds.insert(kinds.end(), 10, P);
        return kinds;
    }
    case 26: case 27: {
        std::vector<int> kinds{F};
        kinds.insert(kinds.end(), 10, P);
        return kinds;
    }
    case 45: case 46: case 49: case 52: case 54: case 55: case 56: case 61: return {S};
    case 58: return {I, S, S, I};
    case 60: return {S, I};
    case 62: return {F, F, F, S};
    case 63: return {S, S};
    default: return {};
    }
}

GameActionFileWriter GameActionFileWriter::withEditorTypes()
{
    GameActionFileWriter file;
    // The table stores no ids, only positions, so types without parameters are added too; skipping
    // one would shift every later id.
    for (int type = 0; type < 64; ++type) file.addType("type" + std::to_string(type), editorKinds(type));
    return file;
}

GameActionFileWriter& GameActionFileWriter::addType(const std::string& name, const std::vector<int>& kinds)
{
    _types.push_back(Type{name, kinds});
    return *this;
}

GameActionFileWriter& GameActionFileWriter::addEntry(const Entry& entry)
{
    _entries.push_back(entry);
    return *this;
}

namespace {

void writeValue(BigEndianWriter& w, const GameActionFileWriter::Value& value)
{
    // The value's own kind picks the encoding; a kind outside 1 to 7 adds no bytes, though
    // writeRecord still counts it as a parameter.
    switch (value.kind) {
    case 1: case 3: w.WriteJInt32(value.x); break;
    case 2: w.WriteJInt16(static_cast<int16_t>(value.x)); break;
    case 4: case 5: w.WriteJInt32(value.x).WriteJInt32(value.y); break;
    case 6: w.WriteJInt32(value.x).WriteJInt32(value.y).WriteJInt32(value.z); break;
    case 7: w.WriteStringUTF8(value.text); break;
    default: break;
    }
}

} // namespace

void GameActionFileWriter::writeRecord(BigEndianWriter& w, const Record& record)
{
    w.WriteJInt16(record.typeId);
    // A negative id is the whole record: two bytes, with no counts, parameters or children after
    // it.
    if (record.typeId < 0) return;
    w.WriteJInt16(static_cast<int16_t>(record.params.size()));
    for (const Value& value : record.params) writeValue(w, value);
    // The child count is written even when it is 0: type 4 with hundredths(100) and point(50, 0)
    // takes 2 + 2 + 4 + 8 + 2 = 18 bytes.
    w.WriteJInt16(static_cast<int16_t>(record.children.size()));
    for (const Record& child : record.children) writeRecord(w, child);
}

BigEndianWriter GameActionFileWriter::writer() const
{
    BigEndianWriter w;
    w.WriteJInt16(static_cast<int16_t>(_types.size()));
    for (const Type& type : _types) {
        w.WriteStringUTF8(type.name).WriteJInt16(static_cast<int16_t>(type.kinds.size()));
        for (int kind : type.kinds) w.WriteJInt16(static_cast<int16_t>(kind));
    }
    w.WriteJInt16(static_cast<int16_t>(_entries.size()));
    for (const Entry& entry : _entries) {
        // This flag takes one byte, the action flag below two; an initial state adds 26 bytes
        // between them.
        w.WriteInt8(entry.hasInitialState ? 1 : 0);
        if (entry.hasInitialState) {
            w.WriteJInt32(entry.offsetX).WriteJInt32(entry.offsetY);
            w.WriteJInt32(entry.scaleX100).WriteJInt32(entry.scaleY100);
            w.WriteJInt16(entry.rotationX).WriteJInt16(entry.rotationY).WriteJInt16(entry.rotationZ);
            w.WriteJUInt32(entry.argb);
        }
        w.WriteJInt16(entry.hasAction ? 1 : 0);
        if (entry.hasAction) writeRecord(w, entry.action);
    }
    return w;
}

} // namespace testsupport
