/*
 * Turns the editor's colour settings into a particle's starting colour and its rate of change.
 * fromTimeLines scales sixteen 0 to 255 values to the 0 to 1 range; newParticleColor then draws a
 * start and, in some modes, an end colour, and divides their difference by the particle's life.
 * Values supplied in the sources can replace the drawn start, the rate or the whole result.
 */
#include "qenCore/particle/ParticleColor.h"

#include "qenCore/particle/ParticleRandom.h"

#include <algorithm>
#include <cstddef>

namespace cc {

namespace {

enum EndColorMode { RandomEnd = 0, NoChange = 1, AlphaOnly = 2, ColorOnly = 3, InheritedChange = 4 };

float clamp01(float value) { return std::min(1.f, std::max(0.f, value)); }

engine::Color4F drawClamped(const engine::Color4F& value, const engine::Color4F& variance, ParticleRandom& random)
{
    const float r = clamp01(random.around(value.r, variance.r));
    const float g = clamp01(random.around(value.g, variance.g));
    const float b = clamp01(random.around(value.b, variance.b));
    const float a = clamp01(random.around(value.a, variance.a));
    return {r, g, b, a};
}

} // namespace

ParticleColorSetting ParticleColorSetting::fromTimeLines(const std::array<float, 16>& values, bool anyColorLine)
{
    if (!anyColorLine) return {};
    // Each colour takes four consecutive values, so `first` moves in steps of four; values[8] =
    // 255 gives an end red of 1.
    const auto color = [&values](int first) {
        const auto at = [&](int i) { return values[static_cast<std::size_t>(first + i)] / 255.f; };
        return engine::Color4F(at(0), at(1), at(2), at(3));
    };
    ParticleColorSetting setting;
    setting.start = color(0);
    setting.startVariance = color(4);
    setting.end = color(8);
    setting.endVariance = color(12);
    return setting;
}

ParticleColorState newParticleColor(const ParticleColorSetting& setting, int endColorMode, float life,
                                    const ParticleColorSources& sources, ParticleRandom& random)
{
    ParticleColorState state;
    state.color = sources.batchStart ? *sources.batchStart
                                     : drawClamped(setting.start, setting.startVariance, random);
    const bool drawsEnd = endColorMode == RandomEnd || endColorMode == AlphaOnly || endColorMode == ColorOnly;
    // A life of zero or less would break the division, so no end colour is drawn then. From 0.2 to
    // 0.8 over a life of 3, the rate is 0.2.
    if (drawsEnd && life > 0.f) {
        const engine::Color4F end = drawClamped(setting.end, setting.endVariance, random);
        const engine::Color4F& start = state.color;
        // All four channels of the end are drawn in each of these modes; the unwanted ones only
        // get a zero rate.
        const bool colour = endColorMode != AlphaOnly;
        const bool alpha = endColorMode != ColorOnly;
        state.delta = {colour ? (end.r - start.r) / life : 0.f, colour ? (end.g - start.g) / life : 0.f,
                       colour ? (end.b - start.b) / life : 0.f, alpha ? (end.a - start.a) / life : 0.f};
    } else if (endColorMode == InheritedChange && sources.inheritedDelta) {
        state.delta = *sources.inheritedDelta;
    }
    // Applied last, so an inherited state overrides both colour and rate, whatever the mode chose.
    if (sources.inherited) state = *sources.inherited;
    return state;
}

} // namespace cc
