#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
namespace utf8 {

// The code point that stands for every byte sequence that is not valid UTF-8.
constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point that starts at `pos` and moves `pos` past it. A sequence that is
// not valid UTF-8 (a stray continuation byte, a truncated or overlong sequence, a
// surrogate, a value above U+10FFFF) gives kReplacement and consumes only the bytes that
// belong to the broken sequence, so decoding resumes at the next possible start.
// `pos` must be below text.size().
char32_t next(std::string_view text, std::size_t& pos);

// The whole text as code points.
std::u32string decode(std::string_view text);
// Appends the UTF-8 form of `code` (kReplacement for values that are not characters).
void append(std::string& out, char32_t code);
std::string encode(std::u32string_view codes);
// Number of code points in the text (each broken sequence counts as one).
std::size_t length(std::string_view text);

// Characters after which (and before which) a line may break without a space:
// CJK ideographs, kana, hangul and full-width forms.
bool isCjk(char32_t code);
// Spaces a line may break at (they vanish at the end of a wrapped line).
bool isBreakingSpace(char32_t code);

} // namespace utf8
} // namespace engine
