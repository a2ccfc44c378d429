#pragma once

namespace engine {

// Easing curves: functions of progress t (0..1) giving eased progress, with f(0) = 0 and
// f(1) = 1 exactly. "In" curves start slowly, "out" curves end slowly, "in-out" curves do
// both and cross 0.5 at t = 0.5. Back and elastic curves leave 0..1 on the way.
//
// Exponential curves: the textbook 2^(10(t-1)) is 2^-10 (not 0) at t = 0, so the
// exponential curves return exactly 0 at t = 0 and 1 at t = 1 and the textbook formula in
// between (a step of under 0.001 at each end, too small to see). Elastic curves do the same.

enum class EaseFamily {
    Rate, // t^rate
    Back,
    Bounce,
    Circle,
    Cubic,
    Elastic,
    Exponential,
    Quadratic,
    Quartic,
    Quintic,
    Sine,
};

enum class EaseMode { In, Out, InOut };

// The mirror mode: in and out swap, in-out stays.
constexpr EaseMode mirrorOf(EaseMode mode)
{
    return mode == EaseMode::In ? EaseMode::Out : mode == EaseMode::Out ? EaseMode::In : EaseMode::InOut;
}

// The parameter a family uses when none is given: rate 1 (linear), elastic period 0.3.
constexpr float defaultEaseParameter(EaseFamily family)
{
    return family == EaseFamily::Elastic ? 0.3f : 1.f;
}

float easeRateIn(float t, float rate);
float easeRateOut(float t, float rate);
float easeRateInOut(float t, float rate);

// Back curves overshoot by the classic 1.70158 (about 10%); in-out uses 1.70158 × 1.525.
float easeBackIn(float t);
float easeBackOut(float t);
float easeBackInOut(float t);

float easeBounceIn(float t);
float easeBounceOut(float t);
float easeBounceInOut(float t);

float easeCircleIn(float t);
float easeCircleOut(float t);
float easeCircleInOut(float t);

float easeCubicIn(float t);
float easeCubicOut(float t);
float easeCubicInOut(float t);

// `period` is the length of one oscillation in units of t.
float easeElasticIn(float t, float period = 0.3f);
float easeElasticOut(float t, float period = 0.3f);
float easeElasticInOut(float t, float period = 0.3f);

float easeExponentialIn(float t);
float easeExponentialOut(float t);
float easeExponentialInOut(float t);

float easeQuadraticIn(float t);
float easeQuadraticOut(float t);
float easeQuadraticInOut(float t);

float easeQuarticIn(float t);
float easeQuarticOut(float t);
float easeQuarticInOut(float t);

float easeQuinticIn(float t);
float easeQuinticOut(float t);
float easeQuinticInOut(float t);

float easeSineIn(float t);
float easeSineOut(float t);
float easeSineInOut(float t);

// The curve of a family and mode at t; `parameter` is the rate or the elastic period.
float easeValue(EaseFamily family, EaseMode mode, float t, float parameter);

} // namespace engine
