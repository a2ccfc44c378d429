/*
 * Converts between bytes and padded Base64 text, one group of 3 bytes or 4 characters at a time,
 * through a 24-bit integer. Encoding indexes the alphabet; decoding uses a reverse table built
 * from that same alphabet, so the two cannot drift apart. b64_decode is a thin wrapper over
 * b64_decode_ex.
 */
#include "platform/Base64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both markers are negative, so one `< 0` test rejects bad characters and misplaced padding alike.
constexpr int kInvalid = -1;
constexpr int kPad = -2;

struct DecodeTable {
    int values[256];
    constexpr DecodeTable() : values()
    {
        for (int& value : values)
            value = kInvalid;
        // The cast keeps the index from going negative where char is signed.
        for (int i = 0; i < 64; ++i)
            values[static_cast<unsigned char>(kAlphabet[i])] = i;
        values[static_cast<unsigned char>('=')] = kPad;
    }
};
constexpr DecodeTable kDecode;

} // namespace

std::string b64_encode(const std::uint8_t* bytes, std::size_t length)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((length + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        // The bytes of "Man" form 0x4D616E, whose four 6-bit parts give "TWFu".
        const std::uint32_t group = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(group >> 18) & 63]);
        out.push_back(kAlphabet[(group >> 12) & 63]);
        out.push_back(kAlphabet[(group >> 6) & 63]);
        out.push_back(kAlphabet[group & 63]);
    }
    const std::size_t rest = length - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: "M" gives "TQ==" and "Ma" gives "TWE=".
        std::uint32_t group = std::uint32_t(bytes[i]) << 16;
        if (rest == 2)
            group |= std::uint32_t(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[(group >> 18) & 63]);
        out.push_back(kAlphabet[(group >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

bool b64_decode_ex(const char* text, std::size_t length, std::vector<std::uint8_t>& out)
{
    out.clear();
    // A null text is accepted with length 0, which decodes to an empty result and true.
    if (length % 4 != 0 || (length > 0 && !text))
        return false;
    out.reserve(length / 4 * 3);
    for (std::size_t i = 0; i < length; i += 4) {
        int values[4];
        for (int k = 0; k < 4; ++k)
            values[k] = kDecode.values[static_cast<unsigned char>(text[i + k])];
        const bool last = i + 4 == length;
        // Padding may stand only in the last group, as "xx==" or "xxx=".
        int padding = 0;
        // A "=" in third place followed by another character leaves padding at 0, and the value
        // check below then rejects it.
        if (values[3] == kPad)
            padding = values[2] == kPad ? 2 : 1;
        const bool badPadding = padding > 0 && !last;
        const bool badValue = values[0] < 0 || values[1] < 0 || (padding < 2 && values[2] < 0) ||
                              (padding < 1 && values[3] < 0);
        if (badPadding || badValue) {
            // Drops the bytes of earlier groups too, so a failure never leaves partial output.
            out.clear();
            return false;
        }
        const std::uint32_t group = (std::uint32_t(values[0]) << 18) | (std::uint32_t(values[1]) << 12) |
                                    (std::uint32_t(padding < 2 ? values[2] : 0) << 6) |
                                    std::uint32_t(padding < 1 ? values[3] : 0);
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2)
            out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1)
            out.push_back(static_cast<std::uint8_t>(group));
    }
    return true;
}

std::vector<std::uint8_t> b64_decode(const char* text, std::size_t length)
{
    std::vector<std::uint8_t> out;
    // The return value can be ignored because failure empties `out`; callers who must tell bad
    // text from empty text need b64_decode_ex.
    b64_decode_ex(text, length, out);
    return out;
}
