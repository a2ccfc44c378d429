#pragma once

#include "engine/base/Bytes.h"

#include <cstddef>
#include <cstdint>

namespace engine {

// Decompresses a gzip or zlib stream (told apart by its header). False (with `out` empty)
// when the stream is damaged or truncated, or would decompress to more than `maxLength`
// bytes, so damaged data cannot exhaust memory.
bool inflateBytes(const std::uint8_t* data, std::size_t length, std::size_t maxLength, Bytes& out);

} // namespace engine
