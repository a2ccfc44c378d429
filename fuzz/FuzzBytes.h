#pragma once

// Small helpers of the fuzz targets that build files from the fuzzer's bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzbytes {

// Takes values from the fuzzer's bytes; zeros once they run out.
class ByteSource {
public:
    ByteSource(const uint8_t* data, size_t size) : _data(data), _size(size) {}
    uint8_t byte() { return _pos < _size ? _data[_pos++] : 0; }
    int16_t int16() { return static_cast<int16_t>((byte() << 8) | byte()); }
    // A small value in [0, limit).
    int small(int limit) { return byte() % limit; }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _pos = 0;
};

// Big-endian values, as the game's input stream reads them.
inline void put16(std::vector<unsigned char>& out, int value)
{
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
    out.push_back(static_cast<unsigned char>(value & 0xFF));
}

inline void put32(std::vector<unsigned char>& out, int32_t value)
{
    put16(out, static_cast<int16_t>(value >> 16));
    put16(out, static_cast<int16_t>(value & 0xFFFF));
}

// Overwrites one byte or cuts the file short, now and then, so that damaged files are
// reached from well-formed ones too.
inline void damage(ByteSource& src, std::vector<unsigned char>& out)
{
    switch (src.small(4)) {
    case 0: {
        const size_t at = (static_cast<size_t>(src.int16()) & 0xFFFF) % out.size();
        out[at] = src.byte();
        break;
    }
    case 1: out.resize((static_cast<size_t>(src.int16()) & 0xFFFF) % (out.size() + 1)); break;
    default: break;
    }
}

} // namespace fuzzbytes
