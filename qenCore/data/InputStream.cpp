/*
 * Reads typed values from a byte buffer that the stream either owns or borrows. Fixed-width reads,
 * texts and raw copies pass through take(), which checks the bounds and moves the cursor, so
 * callers then find their bytes just behind it. Lists and tables first check their count against
 * the remaining bytes, then read element by element. Failure is sticky, so a caller can make a
 * series of reads and test failed() once at the end.
 */
#include "qenCore/data/InputStream.h"

#include "qenCore/data/DataFileReader.h"

#include <cmath>

namespace cc {

InputStream::InputStream(const std::string& path) : InputStream(readDataFile(path)) {}

InputStream::InputStream(const char* path) : InputStream(std::string(path ? path : "")) {}

// A null pointer gets length 0 whatever `size` says, so the first read of a value fails instead of
// dereferencing it.
InputStream::InputStream(unsigned char* bytes, unsigned long size)
    : _start(bytes), _length(bytes ? size : 0)
{
}

// _contents is declared before _start and _length, so it is filled first and the other two
// describe the moved-in vector, not the emptied parameter.
InputStream::InputStream(std::vector<unsigned char> contents)
    : _contents(std::move(contents)), _start(_contents.data()), _length(_contents.size())
{
}

bool InputStream::take(std::size_t n)
{
    // The cursor never passes _length, so remaining() cannot wrap, and comparing n with it avoids
    // an overflowing sum. After a negative count the cursor is still inside the buffer; the next
    // read fails here on the flag and moves it to the end.
    if (_failed || n > remaining()) {
        fail();
        return false;
    }
    _cursor += n;
    return true;
}

void InputStream::fail()
{
    _failed = true;
    _cursor = _length;
}

int8_t InputStream::ReadInt8() { return read<int8_t>(); }
uint8_t InputStream::ReadUInt8() { return read<uint8_t>(); }
bool InputStream::ReadBool() { return read<uint8_t>() == 1; }
// Bytes 01 02 give 258 here and 513 through ReadInt16 on a little-endian host.
int16_t InputStream::ReadJInt16() { return readReverse<int16_t>(); }
uint16_t InputStream::ReadJUInt16() { return readReverse<uint16_t>(); }
int32_t InputStream::ReadJInt32() { return readReverse<int32_t>(); }
uint32_t InputStream::ReadJUInt32() { return readReverse<uint32_t>(); }
int64_t InputStream::ReadJInt64() { return readReverse<int64_t>(); }
int16_t InputStream::ReadInt16() { return read<int16_t>(); }
int32_t InputStream::ReadInt32() { return read<int32_t>(); }
int64_t InputStream::ReadInt64() { return read<int64_t>(); }

float InputStream::ReadJFloat()
{
    // The two reads need separate statements in this order, since the decimal places come first in
    // the data. Places 2 and mantissa 314 give 3.14.
    const unsigned places = ReadUInt8();
    const int32_t mantissa = ReadJInt32();
    // 10^255 still fits a double, so the quotient is always finite.
    return static_cast<float>(static_cast<double>(mantissa) / std::pow(10.0, places));
}

int InputStream::readCount()
{
    const int16_t count = ReadJInt16();
    if (_failed) return -1;
    if (count < 0) {
        // The cursor stays after the count; the stream is marked as broken.
        _failed = true;
        return -1;
    }
    return count;
}

std::string InputStream::ReadStringUTF8()
{
    const int count = readCount();
    // A count of zero is a valid empty text and leaves failed() clear.
    if (count <= 0 || !take(static_cast<std::size_t>(count))) return {};
    return std::string(reinterpret_cast<const char*>(_start + _cursor - count), static_cast<std::size_t>(count));
}

std::string InputStream::ReadEncryptStringUTF8()
{
    // The sign of the count is tested only after the mask word is read, which is why the cursor
    // ends up behind both. An empty text still carries its mask word.
    const int16_t count = ReadJInt16();
    const uint16_t mask = ReadJUInt16();
    if (_failed) return {};
    if (count < 0) {
        _failed = true; // the cursor stays after the mask word
        return {};
    }
    if (count == 0 || !take(static_cast<std::size_t>(count))) return {};
    std::string text(reinterpret_cast<const char*>(_start + _cursor - count), static_cast<std::size_t>(count));
    const auto key = static_cast<char>(mask & 0xFF);
    for (char& c : text) c = static_cast<char>(c ^ key);
    return text;
}

template <typename T>
std::vector<T> InputStream::readList()
{
    const int count = readCount();
    if (count <= 0) return {};
    // Checked before allocating, so a bad count cannot request memory for elements that are not
    // there. Three int32 values need 12 remaining bytes.
    if (static_cast<std::size_t>(count) * sizeof(T) > remaining()) {
        fail();
        return {};
    }
    std::vector<T> values(static_cast<std::size_t>(count));
    for (T& value : values) value = readReverse<T>();
    return values;
}

// Each row is a list with its own count, so rows may differ in length or be empty. For int16, the
// bytes 00 02, 00 01 00 05, 00 00 give {{5}, {}}.
template <typename T>
std::vector<std::vector<T>> InputStream::readTable()
{
    const int rows = readCount();
    if (rows <= 0) return {};
    // Every row needs at least its two count bytes.
    if (static_cast<std::size_t>(rows) * 2 > remaining()) {
        fail();
        return {};
    }
    std::vector<std::vector<T>> table;
    table.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows && !_failed; ++r) table.push_back(readList<T>());
    // One broken row discards the whole table, so a caller never receives part of it.
    if (_failed) return {};
    return table;
}

std::vector<int16_t> InputStream::ReadArray1Int16() { return readList<int16_t>(); }
std::vector<int32_t> InputStream::ReadArray1Int32() { return readList<int32_t>(); }
std::vector<std::vector<int16_t>> InputStream::ReadArray2Int16() { return readTable<int16_t>(); }
std::vector<std::vector<int32_t>> InputStream::ReadArray2Int32() { return readTable<int32_t>(); }

bool InputStream::read(void* buffer, std::size_t n)
{
    // A zero-byte request touches neither buffer nor cursor and just reports the stream's state.
    if (n == 0) return !_failed;
    if (!take(n)) {
        std::memset(buffer, 0, n);
        return false;
    }
    std::memcpy(buffer, _start + _cursor - n, n);
    return true;
}

void InputStream::ReadInt8Array(std::vector<int8_t>& destination)
{
    // The vector's current size decides how much is read; an empty one reads nothing and cannot
    // fail.
    if (!destination.empty()) read(destination.data(), destination.size());
}

void InputStream::ReadUInt8Array(std::vector<uint8_t>& destination)
{
    if (!destination.empty()) read(destination.data(), destination.size());
}

void InputStream::reset()
{
    _cursor = 0;
    _failed = false;
}

// Unlike the reads, this does not test the failure flag: skipping back after a failure moves the
// cursor, but reads keep failing until reset().
void InputStream::Skip(long n)
{
    if (n >= 0) {
        if (static_cast<unsigned long>(n) > remaining()) {
            fail();
            return;
        }
        _cursor += static_cast<std::size_t>(n);
        return;
    }
    // For n = -3 this is 2 + 1 = 3.
    const auto back = static_cast<std::size_t>(-(n + 1)) + 1; // no overflow for LONG_MIN
    if (back > _cursor) {
        _cursor = 0;
        _failed = true;
        return;
    }
    _cursor -= back;
}

} // namespace cc
