/*
 * Decodes Base64 in one pass, gathering six bits per character and writing three bytes for each
 * full group of four. Any failure empties the output, so a caller never sees partial data.
 */
#include "engine/base/Base64.h"

#include <cstdint>

namespace engine {

namespace {

// The six-bit value of an alphabet character, -1 for anything else.
int sextet(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

} // namespace

bool decodeBase64(const std::string& text, Bytes& out)
{
    out.clear();
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int pending = 0; // characters of the current four-character group
    bool padded = false;
    for (unsigned char c : text) {
        if (isSpace(c))
            continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int value = sextet(c);
        if (value < 0 || padded) {
            out.clear();
            return false;
        }
        // The first character ends up in the highest bits: "TWFu" gives 19, 22, 5 and 46, which
        // join to 0x4D616E, the bytes of "Man".
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        if (++pending == 4) {
            out.push_back(static_cast<std::uint8_t>(bits >> 16));
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
            out.push_back(static_cast<std::uint8_t>(bits));
            bits = 0;
            pending = 0;
        }
    }
    // A last group of two or three characters carries one or two bytes.
    if (pending == 1) {
        out.clear();
        return false;
    }
    if (pending >= 2) {
        // Shifts a short group to where a full one would sit, so the same byte positions apply:
        // "TWE" becomes 0x4D6100 and yields 0x4D and 0x61.
        bits <<= 6 * (4 - pending);
        out.push_back(static_cast<std::uint8_t>(bits >> 16));
        if (pending == 3)
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    return true;
}

} // namespace engine
