/*
 * Checks the binary reader by writing bytes with BigEndianWriter, reading them back and comparing
 * the value, the cursor and the failure flag. A table of cases covers the primitives, strings,
 * lists, tables and error paths, and one loop runs each row on a fresh writer and stream. Results
 * are turned into text first, so that rows of quite different types share one expected column. The
 * remaining tests cover what the table can't: moving and resetting the cursor, which constructors
 * give a valid stream, and reading from resource files.
 */
#include "qenCore/data/InputStream.h"

#include "tests/support/BigEndianWriter.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using testsupport::BigEndianWriter;

// Formats a list as "[1,-2,300]" with no spaces, and an empty list as "[]", which is also what the
// table expects when a list read fails.
template <typename T>
std::string join(const std::vector<T>& values)
{
    std::ostringstream out;
    out << "[";
    // The unary plus promotes int8_t and uint8_t to int. Without it the stream would print them as
    // raw characters, so {1, 255} would not become "[1,255]".
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << +values[i];
    out << "]";
    return out.str();
}

// Formats nested lists by joining the text of each row. Empty rows stay visible: {{1}, {}, {2, 3}}
// gives "[[1],[],[2,3]]", so a dropped row can't go unnoticed.
template <typename T>
std::string joinRows(const std::vector<std::vector<T>>& rows)
{
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? "," : "") + join(rows[i]);
    return out + "]";
}

// Turns one value into text with the default stream format: a bool gives "0" or "1", and a float
// has at most six significant digits, so 1.25 stays "1.25".
template <typename T>
std::string text(T value)
{
    std::ostringstream out;
    // Promotion again keeps byte-sized integers numeric: int8_t -5 prints as "-5" and not as a
    // character.
    out << +value;
    return out.str();
}

// One row of the table. For the masked string, ten characters follow a two-byte count and a
// two-byte mask, so the expected cursor is 2 + 2 + 10 = 14.
struct Case {
    // Shown in the trace of a failing row, which is the only way to tell rows apart, since they
    // all fail at the same source lines.
    const char* name;
    // Fills the buffer. A lambda that writes nothing gives the empty-buffer case.
    std::function<void(BigEndianWriter&)> write;
    // Reads and formats the result. It may make several calls, as the sticky-failure row does: the
    // first read fails and the second must still return 0, although one byte was there to read.
    std::function<std::string(cc::InputStream&)> read;
    std::string expected;
    // Counted in bytes, not characters: the accented string has six UTF-8 bytes and a two-byte
    // count, so 8. Among the error rows, a read that needs more bytes than are left ends at the
    // end of the data, while a negative count leaves the cursor just behind the header.
    std::size_t position; // cursor after the read
    // A neutral result such as 0 or "" can also be genuine, so this flag is what separates a count
    // of 0 from a broken count.
    bool failed;
};

// One row per primitive and per error: what is written, what the reader gives back,
// where the cursor ends and whether the stream is marked as failed.
const std::vector<Case> kCases = {
    {"int8", [](auto& w) { w.WriteInt8(-5); }, [](auto& s) { return text(s.ReadInt8()); }, "-5", 1, false},
    {"uint8", [](auto& w) { w.WriteUInt8(250); }, [](auto& s) { return text(s.ReadUInt8()); }, "250", 1, false},
    {"bool 1", [](auto& w) { w.WriteUInt8(1); }, [](auto& s) { return text(s.ReadBool()); }, "1", 1, false},
    {"bool 0", [](auto& w) { w.WriteUInt8(0); }, [](auto& s) { return text(s.ReadBool()); }, "0", 1, false},
    {"bool 2 is false", [](auto& w) { w.WriteUInt8(2); }, [](auto& s) { return text(s.ReadBool()); }, "0", 1, false},
    {"J-int16", [](auto& w) { w.WriteJInt16(-2); }, [](auto& s) { return text(s.ReadJInt16()); }, "-2", 2, false},
    {"J-int16 byte order", [](auto& w) { w.WriteBytes(std::string("\x12\x34", 2)); }, [](auto& s) { return text(s.ReadJInt16()); }, "4660", 2, false},
    {"J-uint16", [](auto& w) { w.WriteJUInt16(65535); }, [](auto& s) { return text(s.ReadJUInt16()); }, "65535", 2, false},
    {"J-int32", [](auto& w) { w.WriteJInt32(-70000); }, [](auto& s) { return text(s.ReadJInt32()); }, "-70000", 4, false},
    {"J-uint32", [](auto& w) { w.WriteJUInt32(4000000000u); }, [](auto& s) { return text(s.ReadJUInt32()); }, "4000000000", 4, false},
    {"J-int64", [](auto& w) { w.WriteJInt64(-(int64_t(1) << 40)); }, [](auto& s) { return text(s.ReadJInt64()); }, "-1099511627776", 8, false},
    {"J-float p=2", [](auto& w) { w.WriteJFloat(2, 125); }, [](auto& s) { return text(s.ReadJFloat()); }, "1.25", 5, false},
    {"J-float p=0", [](auto& w) { w.WriteJFloat(0, 37); }, [](auto& s) { return text(s.ReadJFloat()); }, "37", 5, false},
    {"J-float p=3 negative", [](auto& w) { w.WriteJFloat(3, -1500); }, [](auto& s) { return text(s.ReadJFloat()); }, "-1.5", 5, false},
    {"J-float p=255", [](auto& w) { w.WriteJFloat(255, 1); }, [](auto& s) { return text(s.ReadJFloat()); }, "0", 5, false},
    {"little-endian int16", [](auto& w) { w.WriteInt16(-300); }, [](auto& s) { return text(s.ReadInt16()); }, "-300", 2, false},
    {"little-endian int32", [](auto& w) { w.WriteInt32(123456789); }, [](auto& s) { return text(s.ReadInt32()); }, "123456789", 4, false},
    {"little-endian int64", [](auto& w) { w.WriteInt64(-5); }, [](auto& s) { return text(s.ReadInt64()); }, "-5", 8, false},
    {"string", [](auto& w) { w.WriteStringUTF8("h\xC3\xA9llo"); }, [](auto& s) { return s.ReadStringUTF8(); }, "h\xC3\xA9llo", 8, false},
    {"string count 0", [](auto& w) { w.WriteStringUTF8(""); }, [](auto& s) { return s.ReadStringUTF8(); }, "", 2, false},
    {"masked string", [](auto& w) { w.WriteEncryptStringUTF8("part/a.bin", 0x1F5A); }, [](auto& s) { return s.ReadEncryptStringUTF8(); }, "part/a.bin", 14, false},
    {"J-int16 list", [](auto& w) { w.WriteArray1Int16({1, -2, 300}); }, [](auto& s) { return join(s.ReadArray1Int16()); }, "[1,-2,300]", 8, false},
    {"J-int16 list count 0", [](auto& w) { w.WriteArray1Int16({}); }, [](auto& s) { return join(s.ReadArray1Int16()); }, "[]", 2, false},
    {"J-int32 list", [](auto& w) { w.WriteArray1Int32({-1, 100000}); }, [](auto& s) { return join(s.ReadArray1Int32()); }, "[-1,100000]", 10, false},
    {"J-int16 table", [](auto& w) { w.WriteArray2Int16({{1}, {}, {2, 3}}); }, [](auto& s) { return joinRows(s.ReadArray2Int16()); }, "[[1],[],[2,3]]", 14, false},
    {"J-int32 table", [](auto& w) { w.WriteArray2Int32({{7, 8}}); }, [](auto& s) { return joinRows(s.ReadArray2Int32()); }, "[[7,8]]", 12, false},
    {"uint8 array", [](auto& w) { w.WriteBytes(std::string("\x01\xFF\x02", 3)); },
     [](auto& s) { std::vector<uint8_t> d(2); s.ReadUInt8Array(d); return join(d); }, "[1,255]", 2, false},
    {"int8 array", [](auto& w) { w.WriteBytes(std::string("\xFF\x02", 2)); },
     [](auto& s) { std::vector<int8_t> d(2); s.ReadInt8Array(d); return join(d); }, "[-1,2]", 2, false},

    // Errors: nothing is read outside the buffer; the result is neutral and sticky.
    {"empty buffer int8", [](auto&) {}, [](auto& s) { return text(s.ReadInt8()); }, "0", 0, true},
    {"J-int32 past the end", [](auto& w) { w.WriteJInt16(7); }, [](auto& s) { return text(s.ReadJInt32()); }, "0", 2, true},
    {"J-float cut short", [](auto& w) { w.WriteUInt8(2).WriteJInt16(1); }, [](auto& s) { return text(s.ReadJFloat()); }, "0", 3, true},
    {"failure is sticky", [](auto& w) { w.WriteUInt8(1); },
     [](auto& s) { s.ReadJInt16(); return text(s.ReadUInt8()); }, "0", 1, true},
    {"string negative count", [](auto& w) { w.WriteJInt16(-1).WriteBytes("abc"); }, [](auto& s) { return s.ReadStringUTF8(); }, "", 2, true},
    {"string longer than the data", [](auto& w) { w.WriteJInt16(10).WriteBytes("abc"); }, [](auto& s) { return s.ReadStringUTF8(); }, "", 5, true},
    {"masked string negative count", [](auto& w) { w.WriteJInt16(-3).WriteJUInt16(0x55).WriteBytes("abc"); }, [](auto& s) { return s.ReadEncryptStringUTF8(); }, "", 4, true},
    {"list negative count", [](auto& w) { w.WriteJInt16(-32768).WriteJInt16(1); }, [](auto& s) { return join(s.ReadArray1Int16()); }, "[]", 2, true},
    {"list longer than the data", [](auto& w) { w.WriteJInt16(3).WriteJInt32(1); }, [](auto& s) { return join(s.ReadArray1Int32()); }, "[]", 6, true},
    {"table with a broken row", [](auto& w) { w.WriteJInt16(2).WriteArray1Int16({5}).WriteJInt16(-1); },
     [](auto& s) { return joinRows(s.ReadArray2Int16()); }, "[]", 8, true},
    {"table row count beyond the data", [](auto& w) { w.WriteJInt16(30000); }, [](auto& s) { return joinRows(s.ReadArray2Int32()); }, "[]", 2, true},
    {"array beyond the data is zero-filled", [](auto& w) { w.WriteUInt8(9); },
     [](auto& s) { std::vector<uint8_t> d(3, 7); s.ReadUInt8Array(d); return join(d); }, "[0,0,0]", 1, true},
    {"skip past the end clamps", [](auto& w) { w.WriteJInt32(1); }, [](auto& s) { s.Skip(9); return text(s.ReadUInt8()); }, "0", 4, true},
    {"skip before the start clamps", [](auto& w) { w.WriteJInt32(1); },
     [](auto& s) { s.Skip(2); s.Skip(-3); return text(s.position()); }, "0", 0, true},
};

// Runs every row with EXPECT checks only, so a failing row does not hide the ones after it.
TEST(InputStream, PrimitivesAndErrorsTable)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BigEndianWriter writer;
        c.write(writer);
        // The stream below gets just a pointer and a length, so the bytes sit in a local that
        // outlives it.
        std::vector<unsigned char> bytes = writer.bytes();
        cc::InputStream stream(bytes.data(), bytes.size());
        // The read has to come first, because the next two checks look at the cursor and the flag
        // it leaves behind.
        EXPECT_EQ(c.read(stream), c.expected);
        EXPECT_EQ(stream.position(), c.position);
        EXPECT_EQ(stream.failed(), c.failed);
    }
}

// Moves the cursor in both directions, then provokes a failure and shows that reset clears it and
// rewinds.
TEST(InputStream, SkipThenResetReturnsToTheFirstByteAndClearsTheFailure)
{
    BigEndianWriter writer;
    // Six bytes in all: 11 at offset 0, 22 at offset 2 and 33 at offset 4.
    writer.WriteJInt16(11).WriteJInt16(22).WriteJInt16(33);
    cc::InputStream stream(writer.bytes());
    ASSERT_TRUE(stream.valid());
    // Offset 4 is the third value. Reading it moves the cursor to 6, and the skip by -4 below goes
    // back to 2, where 22 starts.
    stream.Skip(4);
    EXPECT_EQ(stream.ReadJInt16(), 33);
    stream.Skip(-4);
    EXPECT_EQ(stream.ReadJInt16(), 22);
    // Needs eight bytes, but the cursor is at 4 and only two are left, so the stream fails.
    stream.ReadJInt64();
    EXPECT_TRUE(stream.failed());
    stream.reset();
    EXPECT_FALSE(stream.failed());
    EXPECT_EQ(stream.ReadJInt16(), 11);
}

// Validity reflects how the stream was made and whether it has contents, not whether a read would
// succeed.
TEST(InputStream, OnlyOwnedContentsMakeAValidStream)
{
    unsigned char bytes[] = {1, 2};
    // A stream over a caller's buffer reports itself invalid, yet it reads normally: bytes 1 and 2
    // give 0x0102, with the high byte first.
    cc::InputStream overBuffer(bytes, sizeof bytes);
    EXPECT_FALSE(overBuffer.valid());
    EXPECT_TRUE(overBuffer.invalid());
    EXPECT_EQ(overBuffer.ReadJInt16(), 0x0102);

    EXPECT_TRUE(cc::InputStream(std::vector<unsigned char>{1}).valid());
    // Owning a vector isn't enough; an empty one still makes an invalid stream.
    EXPECT_TRUE(cc::InputStream(std::vector<unsigned char>{}).invalid());
    // With a null pointer the given length of 10 is dropped and the size is 0, so later reads have
    // no bytes to reach for.
    EXPECT_TRUE(cc::InputStream(nullptr, 10).invalid());
    EXPECT_EQ(cc::InputStream(nullptr, 10).size(), 0u);
}

// Opens streams by name, passing a literal, a const char pointer and a std::string, so that each
// form is shown to be taken as a file name.
TEST(InputStream, ReadsWholeFilesThroughTheFileUtilities)
{
    // Declared before the streams, so the folder is destroyed after them.
    testsupport::ResourceFolder folder;
    BigEndianWriter writer;
    writer.WriteJInt32(-9).WriteStringUTF8("abc");
    folder.write("data/file.bin", writer.str());
    folder.write("data/empty.bin", "");

    cc::InputStream stream("data/file.bin");
    ASSERT_TRUE(stream.valid());
    // Four bytes for the integer, two for the string count and three for "abc".
    EXPECT_EQ(stream.size(), 9u);
    EXPECT_EQ(stream.ReadJInt32(), -9);
    EXPECT_EQ(stream.ReadStringUTF8(), "abc");
    EXPECT_EQ(stream.remaining(), 0u);

    const char* name = "data/missing.bin";
    EXPECT_TRUE(cc::InputStream(name).invalid());
    // An empty file is treated like a missing one.
    EXPECT_TRUE(cc::InputStream(std::string("data/empty.bin")).invalid());
    // A name that climbs out of the resource folder gives an invalid stream as well.
    EXPECT_TRUE(cc::InputStream(std::string("../outside.bin")).invalid());
    cc::InputStream missing("data/missing.bin");
    // Reading without checking validity first is allowed: it returns 0 and marks the stream as
    // failed.
    EXPECT_EQ(missing.ReadJInt32(), 0);
    EXPECT_TRUE(missing.failed());
}

} // namespace
