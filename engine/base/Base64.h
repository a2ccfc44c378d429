#pragma once

#include "engine/base/Bytes.h"

#include <string>

namespace engine {

// Decodes Base64 text (RFC 4648 alphabet) as data files carry it: white space anywhere
// (line breaks of wrapped text) is skipped, and the "=" padding may be present or left out.
// False (with `out` empty) for a character outside the alphabet, text after the padding, or a
// final group of a single character.
bool decodeBase64(const std::string& text, Bytes& out);

} // namespace engine
