#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The raw contents of a file or a buffer.
using Bytes = std::vector<std::uint8_t>;

} // namespace engine
