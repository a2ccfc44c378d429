#pragma once

#include "engine/math/Vec2.h"

namespace cc {

// The framework's random and angle helpers. Random numbers come from the process-wide
// 48-bit generator (`lrand48`, seeded with `srand48`), so a seeded run repeats exactly.
class Math {
public:
    // Seeds the generator with the current time in seconds (from the engine's clock).
    static void randomize();
    // True when the drawn number is even.
    static bool random();
    // random(0, n).
    static int random(int n);
    // a when a equals b; otherwise a + (drawn number mod (b - a)), so b is never returned.
    static int random(int a, int b);
    // a + (b - a) x (drawn number mod 4096) / 4095, so both ends can be returned.
    static float random(float a, float b);

    // Sine and cosine of an angle in degrees.
    static float sin_d(float degrees);
    static float cos_d(float degrees);
    // The direction from a to b in degrees: 0 pointing up, clockwise positive.
    static float getRotation(const engine::Vec2& a, const engine::Vec2& b);
    // Minus the counter-clockwise angle of b - a from the positive x axis, the angle taken in
    // [0, 360); 0 when a equals b.
    static float getAngle(const engine::Vec2& a, const engine::Vec2& b);
};

} // namespace cc
