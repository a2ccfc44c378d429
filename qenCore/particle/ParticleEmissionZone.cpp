#include "qenCore/particle/ParticleEmissionZone.h"

#include "qenCore/particle/ParticleRandom.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace cc {

namespace {

// Zone types; 0, the rectangle, is also what any other number gives.
constexpr int kEllipse = 1;
constexpr int kCustom = 2;

float randomSign(ParticleRandom& random) { return random.next() < 0.f ? -1.f : 1.f; }

// True when the point goes on a horizontal edge (x free, y at the edge): the longer the
// horizontal edges, the likelier.
bool onHorizontalEdge(engine::Vec2 variance, ParticleRandom& random)
{
    const float width = std::fabs(variance.x);
    const float total = width + std::fabs(variance.y);
    return total > 0.f && random.next01() < width / total;
}

engine::Vec2 rectanglePoint(bool outline, engine::Vec2 variance, ParticleRandom& random)
{
    if (!outline) {
        const float x = random.next() * variance.x;
        return {x, random.next() * variance.y};
    }
    if (onHorizontalEdge(variance, random)) {
        const float x = random.next() * variance.x;
        return {x, randomSign(random) * variance.y};
    }
    const float x = randomSign(random) * variance.x;
    return {x, random.next() * variance.y};
}

// The other coordinate of an ellipse point: b x sqrt(1 - (u / a)^2), 0 on a flat axis.
float ellipseOther(float u, float a, float b)
{
    if (a == 0.f) return 0.f;
    const float ratio = u / a;
    return b * std::sqrt(std::max(0.f, 1.f - ratio * ratio));
}

engine::Vec2 ellipsePoint(bool outline, engine::Vec2 variance, ParticleRandom& random)
{
    engine::Vec2 point;
    if (onHorizontalEdge(variance, random)) {
        point.x = random.next() * variance.x;
        point.y = randomSign(random) * ellipseOther(point.x, variance.x, variance.y);
    } else {
        point.y = random.next() * variance.y;
        point.x = randomSign(random) * ellipseOther(point.y, variance.y, variance.x);
    }
    if (!outline) {
        // The square root keeps the density even: area grows with the square of the scale.
        const float scale = std::sqrt(random.next01());
        point.x *= scale;
        point.y *= scale;
    }
    return point;
}

} // namespace

bool emissionZonePoint(const ExtendParticleData& data, const ParticleCustomCreateZoneData* zone,
                       engine::Vec2 source, engine::Vec2 variance, ParticleRandom& random,
                       engine::Vec2& position)
{
    if (data.zoneType == kCustom) {
        if (!zone || zone->points.empty()) return false;
        const std::size_t count = zone->points.size();
        const auto index = std::min(count - 1, static_cast<std::size_t>(random.next01() * static_cast<float>(count)));
        const uint32_t word = zone->points[index];
        const float px = static_cast<float>(ParticleCustomCreateZoneData::pointX(word)) - zone->originX;
        const float py = static_cast<float>(ParticleCustomCreateZoneData::pointY(word)) - zone->originY;
        const float x = random.around(source.x + px, variance.x);
        position = {x, random.around(source.y - py, variance.y)};
        return true;
    }
    const engine::Vec2 offset = data.zoneType == kEllipse ? ellipsePoint(data.outlineOnly, variance, random)
                                                          : rectanglePoint(data.outlineOnly, variance, random);
    position = {source.x + offset.x, source.y + offset.y};
    return true;
}

} // namespace cc
