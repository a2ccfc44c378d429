#pragma once

namespace engine {

// Graphics-library blend factor constants, as data files store them.
namespace gl {
constexpr int ZERO = 0;
constexpr int ONE = 1;
constexpr int SRC_COLOR = 0x0300;
constexpr int ONE_MINUS_SRC_COLOR = 0x0301;
constexpr int SRC_ALPHA = 0x0302;
constexpr int ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr int DST_ALPHA = 0x0304;
constexpr int ONE_MINUS_DST_ALPHA = 0x0305;
constexpr int DST_COLOR = 0x0306;
constexpr int ONE_MINUS_DST_COLOR = 0x0307;
constexpr int SRC_ALPHA_SATURATE = 0x0308;

// Texture parameters.
constexpr int NEAREST = 0x2600;
constexpr int LINEAR = 0x2601;
constexpr int REPEAT = 0x2901;
constexpr int CLAMP_TO_BORDER = 0x812D;
constexpr int CLAMP_TO_EDGE = 0x812F;
constexpr int MIRRORED_REPEAT = 0x8370;
constexpr int TEXTURE_BORDER_COLOR = 0x1004;
} // namespace gl

// A source/destination blend factor pair.
struct BlendFunc {
    int src = gl::ONE;
    int dst = gl::ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Normal blending of premultiplied colours (the default for textures).
    static constexpr BlendFunc alphaPremultiplied() { return {gl::ONE, gl::ONE_MINUS_SRC_ALPHA}; }
    // Normal blending of straight-alpha colours.
    static constexpr BlendFunc alphaNonPremultiplied() { return {gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc additive() { return {gl::SRC_ALPHA, gl::ONE}; }
    static constexpr BlendFunc disable() { return {gl::ONE, gl::ZERO}; }
};

} // namespace engine
