/*
 * Holds colours as 8-bit channels or as floats and converts between the two. Going to floats
 * divides each channel by 255; going back clamps and rounds, so a byte colour survives the round
 * trip unchanged. The conversions between the byte and float types are explicit, so a change of
 * precision is visible at the call.
 */
#pragma once

#include <cstdint>

namespace engine {

// Declared ahead because Color4B names it in a constructor before its definition.
struct Color4F;

// 8-bit RGB colour.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

// 8-bit RGBA colour (straight, not premultiplied, alpha).
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
    constexpr Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    explicit Color4B(const Color4F& c);
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
    constexpr Color3B rgb() const { return {r, g, b}; }
};

// Floating-point RGBA colour, components 0..1.
struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color4F() = default;
    constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr explicit Color4F(const Color3B& c, float aa = 1.f) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(aa) {}
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
};

// Defined here because it reads the fields of Color4F, which must be complete by now.
inline Color4B::Color4B(const Color4F& c)
{
    auto to8 = [](float v) -> uint8_t {
        // Written as a negated test so that NaN, which fails every comparison, becomes 0 instead
        // of reaching the cast.
        if (!(v > 0.f)) return 0;
        if (v >= 1.f) return 255;
        // Adding 0.5 turns truncation into rounding: 0.5 gives 127.5 + 0.5 = 128.
        return static_cast<uint8_t>(v * 255.f + 0.5f);
    };
    r = to8(c.r);
    g = to8(c.g);
    b = to8(c.b);
    a = to8(c.a);
}

} // namespace engine
