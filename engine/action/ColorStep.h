#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// One 8-bit channel (opacity or colour) on its way from `from` by `delta` at progress t:
// rounded to the nearest step and kept within 0..255.
inline uint8_t colorStep(uint8_t from, float delta, float t)
{
    const float value = std::round(static_cast<float>(from) + delta * t);
    if (!(value > 0.f))
        return 0;
    return value >= 255.f ? uint8_t{255} : static_cast<uint8_t>(value);
}

} // namespace engine
