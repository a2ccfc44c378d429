#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Standard Base64 (RFC 4648: "A"-"Z", "a"-"z", "0"-"9", "+", "/", with "=" padding).

// The Base64 text of `length` bytes; always a multiple of 4 characters.
std::string b64_encode(const std::uint8_t* bytes, std::size_t length);

// Decodes `length` characters into `out` and returns true, or returns false (with `out` empty)
// for text that is not padded Base64: a length that is not a multiple of 4, a character outside
// the alphabet, "=" anywhere but in the last two places, or a text after the first "=".
bool b64_decode_ex(const char* text, std::size_t length, std::vector<std::uint8_t>& out);

// The same, with an empty result for bad text.
std::vector<std::uint8_t> b64_decode(const char* text, std::size_t length);
