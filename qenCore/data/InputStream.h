#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace cc {

// Copies sizeof(T) bytes starting at `from` into `value`, in memory order.
template <typename T>
void valueCopy(T& value, const unsigned char* from)
{
    std::memcpy(&value, from, sizeof(T));
}

// Copies sizeof(T) bytes starting at `from` into `value`, last byte first (turns a
// big-endian value into the host's little-endian order).
template <typename T>
void valueCopyReverse(T& value, const unsigned char* from)
{
    unsigned char reversed[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) reversed[i] = from[sizeof(T) - 1 - i];
    std::memcpy(&value, reversed, sizeof(T));
}

// The reader of every binary data file: loads a whole file into memory and hands out
// primitive values from a cursor. Multi-byte values are big-endian ("J" methods) except
// the three little-endian readers kept for the particle file.
//
// Bounds: no reader ever touches a byte outside the buffer. A read that needs more bytes
// than remain returns zero (false, the empty text, an empty list, a zero-filled array),
// moves the cursor to the end and sets the sticky failed() flag, so every later read
// fails too. A list or text with a negative count, or a count whose bytes do not
// remain, gives an empty result and sets failed() in the same way (the cursor stays just
// after the count, and after a masked string's mask word, when the count was negative;
// at the end otherwise). Skip() beyond either end clamps the cursor to that end and sets
// failed(). reset() clears the flag.
class InputStream {
public:
    // Reads the whole file through the engine's file utilities (after start-up the
    // game's delegate, which rebuilds split files). valid() is false when the file
    // cannot be read or is empty.
    explicit InputStream(const std::string& path);
    explicit InputStream(const char* path);
    // Reads the caller's bytes without copying; the caller keeps them alive. Such a
    // stream owns no contents, so valid() is false for it.
    InputStream(unsigned char* bytes, unsigned long size);
    // Takes ownership of already loaded file contents (valid() when not empty).
    explicit InputStream(std::vector<unsigned char> contents);

    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;

    // True when file contents were loaded.
    bool valid() const { return !_contents.empty(); }
    bool invalid() const { return !valid(); }
    // True once any read ran past the end or met a negative count (see above).
    bool failed() const { return _failed; }

    std::size_t size() const { return _length; }
    std::size_t position() const { return _cursor; }
    std::size_t remaining() const { return _length - _cursor; }

    int8_t ReadInt8();
    uint8_t ReadUInt8();
    // True only for the byte 1; 0 and every other byte read as false.
    bool ReadBool();
    int16_t ReadJInt16();
    uint16_t ReadJUInt16();
    int32_t ReadJInt32();
    uint32_t ReadJUInt32();
    int64_t ReadJInt64();
    // One unsigned byte p, then a J-int32 m: m / 10^p in single precision.
    float ReadJFloat();
    // Little-endian forms, used by the particle file only.
    int16_t ReadInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();

    // A J-int16 byte count n, then n bytes of UTF-8 text taken unchanged.
    std::string ReadStringUTF8();
    // A J-int16 byte count n, a J-int16 mask word, then n bytes each combined by
    // exclusive-or with the mask word's low byte.
    std::string ReadEncryptStringUTF8();

    std::vector<int16_t> ReadArray1Int16();
    std::vector<int32_t> ReadArray1Int32();
    std::vector<std::vector<int16_t>> ReadArray2Int16();
    std::vector<std::vector<int32_t>> ReadArray2Int32();

    // Fill the whole destination (its size set by the caller) with the next bytes.
    void ReadInt8Array(std::vector<int8_t>& destination);
    void ReadUInt8Array(std::vector<uint8_t>& destination);
    // Copies the next n bytes into `buffer`; false (and a zero-filled buffer) when fewer
    // remain.
    bool read(void* buffer, std::size_t n);

    // The generic fixed-width readers: memory order, and reversed (big-endian data).
    template <typename T>
    T read()
    {
        T value{};
        if (take(sizeof(T))) valueCopy(value, _start + _cursor - sizeof(T));
        return value;
    }
    template <typename T>
    T readReverse()
    {
        T value{};
        if (take(sizeof(T))) valueCopyReverse(value, _start + _cursor - sizeof(T));
        return value;
    }

    // Cursor back to the first byte; clears failed().
    void reset();
    // Cursor forward by n bytes (n may be negative), clamped to the buffer.
    void Skip(long n);

    // Kept for old callers: an empty text, and always true.
    std::string getWritablePath() const { return {}; }
    bool isFileExist(const std::string&) const { return true; }

private:
    // Advances over n bytes when they remain; otherwise marks the failure.
    bool take(std::size_t n);
    void fail();
    // A J-int16 count; negative counts fail. Returns -1 on failure.
    int readCount();
    template <typename T>
    std::vector<T> readList();
    template <typename T>
    std::vector<std::vector<T>> readTable();

    std::vector<unsigned char> _contents;
    const unsigned char* _start = nullptr;
    std::size_t _length = 0;
    std::size_t _cursor = 0;
    bool _failed = false;
};

} // namespace cc
