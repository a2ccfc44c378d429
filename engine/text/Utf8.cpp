/*
 * Converts between UTF-8 and code points and tells the line breaker where lines may break. All
 * decoding goes through next(), so length() counts exactly the code points decode() would return,
 * and encode() relies on append() for every character.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace utf8 {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0u) == 0x80u;
}

} // namespace

char32_t next(std::string_view text, std::size_t& pos)
{
    // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and
    // pass as ASCII.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80u)
        return lead;

    std::size_t extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2u && lead <= 0xDFu) {
        extra = 1;
        code = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        extra = 2;
        code = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        extra = 3;
        code = lead & 0x07u;
        minimum = 0x10000;
    } else {
        // A continuation byte without a lead, or a lead that can never start a valid
        // sequence (0xC0, 0xC1, 0xF5..0xFF).
        return kReplacement;
    }

    for (std::size_t i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so 0xE2 followed by 'A' gives kReplacement and then
        // 'A'.
        if (pos >= text.size() || !isContinuation(static_cast<unsigned char>(text[pos])))
            return kReplacement; // truncated: the next byte starts afresh
        // Each continuation byte adds six bits: 0xE2 0x82 0xAC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (static_cast<unsigned char>(text[pos]) & 0x3Fu);
        ++pos;
    }
    // `minimum` catches overlong forms that the lead byte alone does not reveal: 0xE0 0x80 0x80
    // decodes to 0, below 0x800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kReplacement;
    return code;
}

std::u32string decode(std::string_view text)
{
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room for the whole result.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size())
        out.push_back(next(text, pos));
    return out;
}

void append(std::string& out, char32_t code)
{
    // Replacing comes before the length is chosen, so an invalid value is written as the three
    // bytes of U+FFFD.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = kReplacement;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string encode(std::u32string_view codes)
{
    std::string out;
    // Exact for ASCII only; other characters take two to four bytes and may make the string grow.
    out.reserve(codes.size());
    for (char32_t code : codes)
        append(out, code);
    return out;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        next(text, pos);
        ++count;
    }
    return count;
}

bool isCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x2FDF)     // radicals
        || (c >= 0x3000 && c <= 0x30FF)     // CJK punctuation, hiragana, katakana
        || (c >= 0x3100 && c <= 0x31FF)     // bopomofo, katakana extensions
        || (c >= 0x3200 && c <= 0x4DBF)     // enclosed, compatibility, extension A
        || (c >= 0x4E00 && c <= 0x9FFF)     // unified ideographs
        || (c >= 0xAC00 && c <= 0xD7AF)     // hangul syllables
        || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
        || (c >= 0xFF00 && c <= 0xFFEF)     // full-width and half-width forms
        || (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool isBreakingSpace(char32_t c)
{
    // U+2007 is left out because it is a non-breaking space, and U+00A0 is likewise not accepted.
    // U+3000 satisfies isCjk() as well.
    return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B && c != 0x2007);
}

} // namespace utf8
} // namespace engine
