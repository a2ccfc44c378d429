/*
 * Converts angles between degrees and radians and holds values to a range, usable in constant
 * expressions too.
 */
#pragma once

namespace engine {

constexpr float kPi = 3.14159265358979323846f;

constexpr float degreesToRadians(float degrees) { return degrees * kPi / 180.f; }
constexpr float radiansToDegrees(float radians) { return radians * 180.f / kPi; }
template <typename T>
constexpr T clampValue(T v, T lo, T hi) { return v < lo ? lo : (hi < v ? hi : v); }

} // namespace engine
