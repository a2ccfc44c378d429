/*
 * Appends values to a growing byte buffer in the encodings that the game's data files use. Nearly
 * every write goes through one of two templates, one for each byte order, or copies raw bytes; the
 * composite writers are built from those simple ones. Each call returns the writer itself, so
 * calls chain and the buffer holds the values in call order. The templates are private and defined
 * here, because only this source uses them.
 */
#include "tests/support/BigEndianWriter.h"

#include <type_traits>

namespace testsupport {

// Converting to unsigned first keeps the bit pattern, so negative values split cleanly: the 16-bit
// -2 is 0xFFFE and gives FF FE. The highest byte goes out first, 0x1234 as 12 34. The shift
// counter must be signed, as the loop ends when it drops below 0.
template <typename T>
BigEndianWriter& BigEndianWriter::putBigEndian(T value)
{
    using U = std::make_unsigned_t<T>;
    const auto bits = static_cast<U>(value);
    for (int shift = static_cast<int>(sizeof(T) - 1) * 8; shift >= 0; shift -= 8)
        _bytes.push_back(static_cast<unsigned char>((bits >> shift) & 0xFF));
    return *this;
}

// Same split with the lowest byte first: 0x1234 gives 34 12.
template <typename T>
BigEndianWriter& BigEndianWriter::putLittleEndian(T value)
{
    using U = std::make_unsigned_t<T>;
    const auto bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        _bytes.push_back(static_cast<unsigned char>((bits >> (8 * i)) & 0xFF));
    return *this;
}

BigEndianWriter& BigEndianWriter::WriteInt8(int8_t value) { return putBigEndian(value); }
BigEndianWriter& BigEndianWriter::WriteUInt8(uint8_t value) { return putBigEndian(value); }
BigEndianWriter& BigEndianWriter::WriteBool(bool value) { return WriteUInt8(value ? 1 : 0); }
BigEndianWriter& BigEndianWriter::WriteJInt16(int16_t value) { return putBigEndian(value); }
BigEndianWriter& BigEndianWriter::WriteJUInt16(uint16_t value) { return putBigEndian(value); }
BigEndianWriter& BigEndianWriter::WriteJInt32(int32_t value) { return putBigEndian(value); }
BigEndianWriter& BigEndianWriter::WriteJUInt32(uint32_t value) { return putBigEndian(value); }
BigEndianWriter& BigEndianWriter::WriteJInt64(int64_t value) { return putBigEndian(value); }
BigEndianWriter& BigEndianWriter::WriteInt16(int16_t value) { return putLittleEndian(value); }
BigEndianWriter& BigEndianWriter::WriteInt32(int32_t value) { return putLittleEndian(value); }
BigEndianWriter& BigEndianWriter::WriteInt64(int64_t value) { return putLittleEndian(value); }

BigEndianWriter& BigEndianWriter::WriteJFloat(uint8_t places, int32_t mantissa)
{
    // Always five bytes: 2 places with mantissa 125 gives 02 00 00 00 7D.
    return WriteUInt8(places).WriteJInt32(mantissa);
}

BigEndianWriter& BigEndianWriter::WriteStringUTF8(const std::string& text)
{
    // The length counts bytes, not characters, so an accented letter that takes two bytes in UTF-8
    // adds 2. It is cast to a signed 16-bit value, which limits the text to 32767 bytes.
    return WriteJInt16(static_cast<int16_t>(text.size())).WriteBytes(text);
}

BigEndianWriter& BigEndianWriter::WriteEncryptStringUTF8(const std::string& text, uint16_t mask)
{
    WriteJInt16(static_cast<int16_t>(text.size())).WriteJUInt16(mask);
    // The whole mask is stored but only its low byte is applied: with 0x1234, 'A' (0x41) becomes
    // 0x41 ^ 0x34 = 0x75. A mask whose low byte is 0 leaves the text readable. The length and the
    // mask themselves are written plain.
    const auto key = static_cast<unsigned char>(mask & 0xFF);
    for (char c : text) _bytes.push_back(static_cast<unsigned char>(static_cast<unsigned char>(c) ^ key));
    return *this;
}

BigEndianWriter& BigEndianWriter::WriteArray1Int16(const std::vector<int16_t>& values)
{
    WriteJInt16(static_cast<int16_t>(values.size()));
    for (int16_t v : values) WriteJInt16(v);
    return *this;
}

BigEndianWriter& BigEndianWriter::WriteArray1Int32(const std::vector<int32_t>& values)
{
    WriteJInt16(static_cast<int16_t>(values.size()));
    for (int32_t v : values) WriteJInt32(v);
    return *this;
}

BigEndianWriter& BigEndianWriter::WriteArray2Int16(const std::vector<std::vector<int16_t>>& rows)
{
    WriteJInt16(static_cast<int16_t>(rows.size()));
    // Each row brings its own count, so rows may differ in length: {{1, 2}, {3}} is written as 2,
    // 2, 1, 2, 1, 3. An empty table is just the count 0.
    for (const auto& row : rows) WriteArray1Int16(row);
    return *this;
}

BigEndianWriter& BigEndianWriter::WriteArray2Int32(const std::vector<std::vector<int32_t>>& rows)
{
    WriteJInt16(static_cast<int16_t>(rows.size()));
    for (const auto& row : rows) WriteArray1Int32(row);
    return *this;
}

BigEndianWriter& BigEndianWriter::WriteBytes(const std::string& bytes)
{
    // Copies by size, not up to a terminator, so zero bytes inside the string are kept.
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

BigEndianWriter& BigEndianWriter::WriteBytes(const std::vector<unsigned char>& bytes)
{
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

BigEndianWriter& BigEndianWriter::truncate(std::size_t size)
{
    // The test matters because resize() would pad with zeros when `size` is larger. With 10 bytes
    // written, truncate(4) leaves 4 and truncate(20) leaves all 10. Counts already written are not
    // adjusted.
    if (size < _bytes.size()) _bytes.resize(size);
    return *this;
}

} // namespace testsupport
