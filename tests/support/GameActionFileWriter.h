#pragma once

#include "tests/support/BigEndianWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Builds "gameaction.bin" in code: a type table (name and parameter kinds per type id) and the
// entries (optional initial state, optional action tree). Each parameter value is written in
// the kind it was made with; nothing checks that it matches the type table, so tests can
// write mismatched and broken files with the same calls.
//
//     GameActionFileWriter file = GameActionFileWriter::withEditorTypes();
//     file.addEntry(GameActionFileWriter::Entry::of(
//         {4, {GameActionFileWriter::hundredths(100), GameActionFileWriter::point(50, 0)}}));
//     folder.write("gameaction.bin", file.str());
class GameActionFileWriter {
public:
    struct Value {
        int kind = 1;
        int32_t x = 0, y = 0, z = 0;
        std::string text;
    };
    struct Record {
        int16_t typeId = -1;
        std::vector<Value> params;
        std::vector<Record> children;
    };
    struct Entry {
        bool hasInitialState = false;
        int32_t offsetX = 0, offsetY = 0;
        int32_t scaleX100 = 100, scaleY100 = 100;
        int16_t rotationX = 0, rotationY = 0, rotationZ = 0;
        uint32_t argb = 0xFFFFFFFFu;
        bool hasAction = false;
        Record action;

        // An entry with that action and no initial state.
        static Entry of(Record action);
    };

    // Values of each kind: 1 int32, 2 int16, 3 int32 hundredths (150 reads 1.5), 4 point,
    // 5 point in hundredths, 6 3D vector, 7 string.
    static Value int32(int32_t v) { return Value{1, v, 0, 0, {}}; }
    static Value int16(int16_t v) { return Value{2, v, 0, 0, {}}; }
    static Value hundredths(int32_t v) { return Value{3, v, 0, 0, {}}; }
    static Value point(int32_t x, int32_t y) { return Value{4, x, y, 0, {}}; }
    static Value point100(int32_t x, int32_t y) { return Value{5, x, y, 0, {}}; }
    static Value vec3(int32_t x, int32_t y, int32_t z) { return Value{6, x, y, z, {}}; }
    static Value text(const std::string& s) { return Value{7, 0, 0, 0, s}; }

    // The 64 editor types with the kinds their builders read (points unscaled, kind 4).
    static GameActionFileWriter withEditorTypes();
    static std::vector<int> editorKinds(int typeId);

    GameActionFileWriter& addType(const std::string& name, const std::vector<int>& kinds);
    GameActionFileWriter& addEntry(const Entry& entry);

    BigEndianWriter writer() const;
    std::string str() const { return writer().str(); }

    // One record, as the reader expects it (for tests of readActionData).
    static void writeRecord(BigEndianWriter& w, const Record& record);

private:
    struct Type {
        std::string name;
        std::vector<int> kinds;
    };
    std::vector<Type> _types;
    std::vector<Entry> _entries;
};

} // namespace testsupport
