/*
 * Computes easing curves from plain formulas and picks one by family and mode. Most out and in-out
 * curves are derived from their in curve through two mirroring helpers, so changing an in curve
 * changes its relatives too. Rate, back, elastic, exponential and sine have closed forms of their
 * own for some modes. easeValue is the common entry point and fixes both ends before it
 * dispatches.
 */
#include "engine/action/Tween.h"

#include "engine/math/MathUtil.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;

// In-out built from an in curve: the in curve over the first half, its mirror over the second.
template <typename In>
float inOutOf(float t, In in)
{
    // With a quadratic in curve, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 =
    // 0.875. The halves meet at 0.5 provided in(1) is 1.
    return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
}

// Out built from an in curve by mirroring it.
template <typename In>
float outOf(float t, In in)
{
    // Turns the curve by 180 degrees around (0.5, 0.5), so a slow start becomes a slow end.
    return 1.f - in(1.f - t);
}

float powerIn(float t, int power)
{
    float v = 1.f;
    for (int i = 0; i < power; ++i)
        v *= t;
    return v;
}

} // namespace

float easeRateIn(float t, float rate)
{
    return std::pow(t, rate);
}

// The inverse of easeRateIn for the same positive rate: at rate 2, 0.25 maps to 0.5 and easeRateIn
// maps 0.5 back to 0.25.
float easeRateOut(float t, float rate)
{
    return std::pow(t, 1.f / rate);
}

float easeRateInOut(float t, float rate)
{
    // t now runs from 0 to 2, with the halves meeting at 1, where both formulas give 0.5.
    t *= 2.f;
    if (t < 1.f)
        return 0.5f * std::pow(t, rate);
    return 1.f - 0.5f * std::pow(2.f - t, rate);
}

float easeBackIn(float t)
{
    return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot);
}

// The mirror of easeBackIn written out with u = t - 1, which runs from -1 to 0; it passes 1 before
// settling back on it.
float easeBackOut(float t)
{
    const float u = t - 1.f;
    return u * u * ((kBackOvershoot + 1.f) * u + kBackOvershoot) + 1.f;
}

float easeBackInOut(float t)
{
    const float s = kBackOvershoot * 1.525f;
    return inOutOf(t, [s](float x) { return x * x * ((s + 1.f) * x - s); });
}

float easeBounceOut(float t)
{
    // Four parabolic arcs of falling height.
    constexpr float k = 7.5625f;
    // The first arc climbs from 0 to 1, since 7.5625 is 2.75 squared. Each later arc shifts t to
    // its own centre, dips to the added constant (0.75, 0.9375, then 0.984375) and returns to 1,
    // so neighbouring arcs join without a jump.
    if (t < 1.f / 2.75f)
        return k * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float easeBounceIn(float t)
{
    return outOf(t, easeBounceOut);
}

float easeBounceInOut(float t)
{
    return inOutOf(t, easeBounceIn);
}

float easeCircleIn(float t)
{
    // The clamp keeps the root real when t lies slightly outside the range: t = 1.1 would give the
    // root of -0.21, and so NaN, but yields 1 instead.
    return 1.f - std::sqrt(std::fmax(0.f, 1.f - t * t));
}

float easeCircleOut(float t)
{
    return outOf(t, easeCircleIn);
}

float easeCircleInOut(float t)
{
    return inOutOf(t, easeCircleIn);
}

float easeCubicIn(float t)
{
    return powerIn(t, 3);
}

float easeCubicOut(float t)
{
    return outOf(t, easeCubicIn);
}

float easeCubicInOut(float t)
{
    return inOutOf(t, easeCubicIn);
}

float easeElasticIn(float t, float period)
{
    if (t == 0.f || t == 1.f)
        return t;
    // A quarter-period shift puts the sine at -1 when u reaches 0, so the negated product arrives
    // at 1 as t reaches 1.
    const float s = period / 4.f;
    const float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - s) * 2.f * kPi / period);
}

float easeElasticOut(float t, float period)
{
    if (t == 0.f || t == 1.f)
        return t;
    const float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) + 1.f;
}

float easeElasticInOut(float t, float period)
{
    if (t == 0.f || t == 1.f)
        return t;
    const float s = period / 4.f;
    // u runs from -1 to 1, so the swing grows up to the middle and decays after it. At t = 0.5 the
    // wave is -1 and the result is 0.5 * -1 + 1 = 0.5.
    const float u = 2.f * t - 1.f;
    const float wave = std::sin((u - s) * 2.f * kPi / period);
    if (u < 0.f)
        return -0.5f * std::pow(2.f, 10.f * u) * wave;
    return 0.5f * std::pow(2.f, -10.f * u) * wave + 1.f;
}

float easeExponentialIn(float t)
{
    if (t == 0.f || t == 1.f)
        return t;
    return std::pow(2.f, 10.f * (t - 1.f));
}

float easeExponentialOut(float t)
{
    if (t == 0.f || t == 1.f)
        return t;
    return 1.f - std::pow(2.f, -10.f * t);
}

float easeExponentialInOut(float t)
{
    if (t == 0.f || t == 1.f)
        return t;
    // The raw formula gives about 0.001 at x = 0, so without the early return above the curve
    // would start near 0.0005 and end near 0.9995.
    return inOutOf(t, [](float x) { return std::pow(2.f, 10.f * (x - 1.f)); });
}

float easeQuadraticIn(float t)
{
    return t * t;
}

float easeQuadraticOut(float t)
{
    return outOf(t, easeQuadraticIn);
}

float easeQuadraticInOut(float t)
{
    return inOutOf(t, easeQuadraticIn);
}

float easeQuarticIn(float t)
{
    return powerIn(t, 4);
}

float easeQuarticOut(float t)
{
    return outOf(t, easeQuarticIn);
}

float easeQuarticInOut(float t)
{
    return inOutOf(t, easeQuarticIn);
}

float easeQuinticIn(float t)
{
    return powerIn(t, 5);
}

float easeQuinticOut(float t)
{
    return outOf(t, easeQuinticIn);
}

float easeQuinticInOut(float t)
{
    return inOutOf(t, easeQuinticIn);
}

float easeSineIn(float t)
{
    return 1.f - std::cos(t * kPi / 2.f);
}

float easeSineOut(float t)
{
    return std::sin(t * kPi / 2.f);
}

float easeSineInOut(float t)
{
    return 0.5f * (1.f - std::cos(t * kPi));
}

namespace {

using Curve = float (*)(float);

// Works only for curves that take nothing but t; a mode outside the enum falls through to linear.
float byMode(EaseMode mode, float t, Curve in, Curve out, Curve inOut)
{
    switch (mode) {
    case EaseMode::In:
        return in(t);
    case EaseMode::Out:
        return out(t);
    case EaseMode::InOut:
        return inOut(t);
    }
    return t;
}

} // namespace

float easeValue(EaseFamily family, EaseMode mode, float t, float parameter)
{
    // The ends are exact for every curve, whatever the rounding inside the formulas.
    if (t == 0.f || t == 1.f)
        return t;
    // Rate and elastic are dispatched by hand because their functions also take the parameter; the
    // other families ignore it.
    switch (family) {
    case EaseFamily::Rate:
        return mode == EaseMode::In    ? easeRateIn(t, parameter)
               : mode == EaseMode::Out ? easeRateOut(t, parameter)
                                       : easeRateInOut(t, parameter);
    case EaseFamily::Elastic:
        return mode == EaseMode::In    ? easeElasticIn(t, parameter)
               : mode == EaseMode::Out ? easeElasticOut(t, parameter)
                                       : easeElasticInOut(t, parameter);
    case EaseFamily::Back:
        return byMode(mode, t, easeBackIn, easeBackOut, easeBackInOut);
    case EaseFamily::Bounce:
        return byMode(mode, t, easeBounceIn, easeBounceOut, easeBounceInOut);
    case EaseFamily::Circle:
        return byMode(mode, t, easeCircleIn, easeCircleOut, easeCircleInOut);
    case EaseFamily::Cubic:
        return byMode(mode, t, easeCubicIn, easeCubicOut, easeCubicInOut);
    case EaseFamily::Exponential:
        return byMode(mode, t, easeExponentialIn, easeExponentialOut, easeExponentialInOut);
    case EaseFamily::Quadratic:
        return byMode(mode, t, easeQuadraticIn, easeQuadraticOut, easeQuadraticInOut);
    case EaseFamily::Quartic:
        return byMode(mode, t, easeQuarticIn, easeQuarticOut, easeQuarticInOut);
    case EaseFamily::Quintic:
        return byMode(mode, t, easeQuinticIn, easeQuinticOut, easeQuinticInOut);
    case EaseFamily::Sine:
        return byMode(mode, t, easeSineIn, easeSineOut, easeSineInOut);
    }
    return t;
}

} // namespace engine
