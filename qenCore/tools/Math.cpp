/*
 * Builds every random helper by taking a remainder of the engine's one generator, and every angle
 * helper on the C++ math functions with a single degree factor. All draws share one sequence, so
 * an extra draw anywhere shifts the results that follow it.
 */
#include "qenCore/tools/Math.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

#include <cmath>

namespace cc {

namespace {
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
} // namespace

void Math::randomize()
{
    engine::Random::seed(static_cast<long>(engine::Clock::time()));
}

bool Math::random()
{
    return engine::Random::next() % 2 == 0;
}

int Math::random(int n)
{
    return random(0, n);
}

int Math::random(int a, int b)
{
    // Without this return the remainder below would divide by zero. Nothing is drawn here, so the
    // sequence does not advance.
    if (a == b) {
        return a;
    }
    const long long range = static_cast<long long>(b) - static_cast<long long>(a);
    return static_cast<int>(a + static_cast<long long>(engine::Random::next()) % range);
}

float Math::random(float a, float b)
{
    return a + (b - a) * static_cast<float>(engine::Random::next() % 4096) / 4095.f;
}

float Math::sin_d(float degrees)
{
    return static_cast<float>(std::sin(degrees / kDegreesPerRadian));
}

float Math::cos_d(float degrees)
{
    return static_cast<float>(std::cos(degrees / kDegreesPerRadian));
}

float Math::getRotation(const engine::Vec2& a, const engine::Vec2& b)
{
    return static_cast<float>(std::atan2(b.x - a.x, b.y - a.y) * kDegreesPerRadian);
}

float Math::getAngle(const engine::Vec2& a, const engine::Vec2& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    float angle = 0.f;
    if (dx == 0.f && dy == 0.f) {
        angle = 0.f;
    } else if (dx == 0.f) {
        angle = dy > 0.f ? 90.f : 270.f;
    } else if (dy == 0.f) {
        angle = dx > 0.f ? 0.f : 180.f;
    } else {
        // t is the acute angle to the x axis, and the signs of dx and dy place it in a quadrant:
        // for (-1, 1), t is 45, angle is 135 and the result is -135.
        const float t = static_cast<float>(std::atan(std::fabs(dy / dx)) * kDegreesPerRadian);
        if (dx > 0.f && dy > 0.f) {
            angle = t;
        } else if (dx < 0.f && dy > 0.f) {
            angle = 180.f - t;
        } else if (dx < 0.f) {
            angle = 180.f + t;
        } else {
            angle = 360.f - t;
        }
    }
    // Negating a zero float would give -0, so zero is returned separately.
    return angle == 0.f ? 0.f : -angle;
}

} // namespace cc
