#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Builds data files in code, with the same primitives as cc::InputStream: every value
// is appended in the encoding of the reader of the same name (WriteJInt16 for
// ReadJInt16 and so on). Multi-byte "J" values are big-endian; WriteInt16/32/64 are
// the little-endian forms of the particle file.
//
//     BigEndianWriter w;
//     w.WriteJInt16(2).WriteStringUTF8("en").WriteJFloat(2, 125);   // 1.25
//     tempDir.writeFile("Scene/scene.config", w.str());
//
// Nothing checks that a count matches what follows, on purpose: tests write broken
// files with the same calls (a negative count, a list cut short with truncate()).
class BigEndianWriter {
public:
    BigEndianWriter& WriteInt8(int8_t value);
    BigEndianWriter& WriteUInt8(uint8_t value);
    // Any byte; ReadBool is true only for 1.
    BigEndianWriter& WriteBool(bool value);
    BigEndianWriter& WriteJInt16(int16_t value);
    BigEndianWriter& WriteJUInt16(uint16_t value);
    BigEndianWriter& WriteJInt32(int32_t value);
    BigEndianWriter& WriteJUInt32(uint32_t value);
    BigEndianWriter& WriteJInt64(int64_t value);
    // p decimal places and mantissa m: the value m / 10^p.
    BigEndianWriter& WriteJFloat(uint8_t places, int32_t mantissa);
    BigEndianWriter& WriteInt16(int16_t value);
    BigEndianWriter& WriteInt32(int32_t value);
    BigEndianWriter& WriteInt64(int64_t value);

    // J-int16 byte count, then the bytes.
    BigEndianWriter& WriteStringUTF8(const std::string& text);
    // J-int16 byte count, J-int16 mask word, then the bytes combined with the mask's low
    // byte by exclusive-or.
    BigEndianWriter& WriteEncryptStringUTF8(const std::string& text, uint16_t mask);

    // J-int16 count, then the values.
    BigEndianWriter& WriteArray1Int16(const std::vector<int16_t>& values);
    BigEndianWriter& WriteArray1Int32(const std::vector<int32_t>& values);
    // J-int16 row count, then each row as a list.
    BigEndianWriter& WriteArray2Int16(const std::vector<std::vector<int16_t>>& rows);
    BigEndianWriter& WriteArray2Int32(const std::vector<std::vector<int32_t>>& rows);

    // Raw bytes, unchanged.
    BigEndianWriter& WriteBytes(const std::string& bytes);
    BigEndianWriter& WriteBytes(const std::vector<unsigned char>& bytes);

    // Drops everything after the first `size` bytes (for files cut short).
    BigEndianWriter& truncate(std::size_t size);

    const std::vector<unsigned char>& bytes() const { return _bytes; }
    std::string str() const { return std::string(_bytes.begin(), _bytes.end()); }
    std::size_t size() const { return _bytes.size(); }

private:
    template <typename T>
    BigEndianWriter& putBigEndian(T value);
    template <typename T>
    BigEndianWriter& putLittleEndian(T value);

    std::vector<unsigned char> _bytes;
};

} // namespace testsupport
