/*
 * Samples start points for particles from the three zone shapes and checks where they fall.
 * emissionZonePoint takes the zone type and outline flag from the emitter data, the source as the
 * centre and the variance as half extents, and draws from the random source passed in. Custom
 * zones need a point list as well, and without one the function returns false. Fixed seeds make
 * the many samples repeatable.
 */
#include "qenCore/particle/ParticleEmissionZone.h"

#include "qenCore/particle/ParticleRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

using cc::ExtendParticleData;
using cc::ParticleRandom;
using engine::Vec2;

ExtendParticleData zoneOf(int type, bool outline)
{
    ExtendParticleData data;
    data.zoneType = type;
    data.outlineOnly = outline;
    return data;
}

// Outline points are computed in float around coordinates of about 100, so they are compared with
// some slack.
constexpr float kEps = 1e-3f;
const Vec2 kSource(100.f, 50.f);
// The two half extents differ, so mixing up the axes would put points outside the zone.
const Vec2 kVariance(40.f, 10.f);

TEST(ParticleEmissionZoneTest, RectanglesFillOrOutline)
{
    for (int type : {0, 7}) { // unknown types behave as rectangles
        SCOPED_TRACE(type);
        ParticleRandom random(99);
        int horizontal = 0;
        for (int i = 0; i < 4000; ++i) {
            Vec2 inside;
            ASSERT_TRUE(cc::emissionZonePoint(zoneOf(type, false), nullptr, kSource, kVariance, random, inside));
            ASSERT_LE(std::fabs(inside.x - kSource.x), kVariance.x);
            ASSERT_LE(std::fabs(inside.y - kSource.y), kVariance.y);

            Vec2 edge;
            ASSERT_TRUE(cc::emissionZonePoint(zoneOf(type, true), nullptr, kSource, kVariance, random, edge));
            const bool onTopOrBottom = std::fabs(std::fabs(edge.y - kSource.y) - kVariance.y) < kEps;
            const bool onLeftOrRight = std::fabs(std::fabs(edge.x - kSource.x) - kVariance.x) < kEps;
            ASSERT_TRUE(onTopOrBottom || onLeftOrRight) << edge.x << "," << edge.y;
            ASSERT_LE(std::fabs(edge.x - kSource.x), kVariance.x + kEps);
            ASSERT_LE(std::fabs(edge.y - kSource.y), kVariance.y + kEps);
            // Corners lie on both kinds of edge and are left out of the count.
            if (onTopOrBottom && !onLeftOrRight) ++horizontal;
        }
        // Horizontal edges are 40 of 50 units of the half-perimeter: about 80 % of the points.
        EXPECT_NEAR(horizontal / 4000.f, 0.8f, 0.05f);
    }
}

TEST(ParticleEmissionZoneTest, EllipsesFillOrOutline)
{
    ParticleRandom random(5);
    float farthest = 0.f;
    for (int i = 0; i < 4000; ++i) {
        Vec2 edge;
        ASSERT_TRUE(cc::emissionZonePoint(zoneOf(1, true), nullptr, kSource, kVariance, random, edge));
        // Dividing by the half extents turns the ellipse into a unit circle, where points on the
        // outline have a squared radius of 1.
        const float ex = (edge.x - kSource.x) / kVariance.x;
        const float ey = (edge.y - kSource.y) / kVariance.y;
        ASSERT_NEAR(ex * ex + ey * ey, 1.f, 1e-3f);

        Vec2 inside;
        ASSERT_TRUE(cc::emissionZonePoint(zoneOf(1, false), nullptr, kSource, kVariance, random, inside));
        const float ix = (inside.x - kSource.x) / kVariance.x;
        const float iy = (inside.y - kSource.y) / kVariance.y;
        ASSERT_LE(ix * ix + iy * iy, 1.f + 1e-3f);
        farthest = std::max(farthest, ix * ix + iy * iy);
    }
    // Without this a fill that stayed near the centre would pass the upper limit above.
    EXPECT_GT(farthest, 0.95f);

    Vec2 centre;
    // With no extent the outline shrinks to the source itself, exactly.
    ASSERT_TRUE(cc::emissionZonePoint(zoneOf(1, true), nullptr, kSource, Vec2(), random, centre));
    EXPECT_EQ(centre.x, kSource.x);
    EXPECT_EQ(centre.y, kSource.y);
}

TEST(ParticleEmissionZoneTest, CustomZonesPickTheirPointsWithYFlipped)
{
    cc::ParticleCustomCreateZoneData zone;
    zone.originX = 10.f;
    zone.originY = 20.f;
    // x sits in the upper 16 bits and y in the lower. For (15, 25) with the origin (10, 20), x =
    // 100 + (15 - 10) = 105 and y = 50 - (25 - 20) = 45, because y grows downwards in the stored
    // points.
    zone.points = {(15u << 16) | 25u, (10u << 16) | 0u, (40u << 16) | 20u};
    const std::set<std::pair<float, float>> expected = {{105.f, 45.f}, {100.f, 70.f}, {130.f, 50.f}};

    ParticleRandom random(3);
    std::set<std::pair<float, float>> seen;
    for (int i = 0; i < 300; ++i) {
        Vec2 point;
        // Zero variance keeps the results exactly on the listed points, so they can be compared as
        // a set.
        ASSERT_TRUE(cc::emissionZonePoint(zoneOf(2, false), &zone, kSource, Vec2(), random, point));
        seen.insert({point.x, point.y});
    }
    EXPECT_EQ(seen, expected);

    Vec2 moved;
    ASSERT_TRUE(cc::emissionZonePoint(zoneOf(2, false), &zone, kSource, kVariance, random, moved));
    // With a variance the chosen point is moved by up to 40 in x and 10 in y, and which point was
    // chosen is not known, so being near one of them is enough.
    const bool nearOne = std::any_of(expected.begin(), expected.end(), [&](const auto& p) {
        return std::fabs(moved.x - p.first) <= kVariance.x && std::fabs(moved.y - p.second) <= kVariance.y;
    });
    EXPECT_TRUE(nearOne);

    // The odd start value shows that a call returning false, for a null zone or an empty list,
    // leaves the output as it was.
    Vec2 untouched(-1.f, -1.f);
    EXPECT_FALSE(cc::emissionZonePoint(zoneOf(2, false), nullptr, kSource, kVariance, random, untouched));
    zone.points.clear();
    EXPECT_FALSE(cc::emissionZonePoint(zoneOf(2, false), &zone, kSource, kVariance, random, untouched));
    EXPECT_EQ(untouched.x, -1.f);
    EXPECT_EQ(untouched.y, -1.f);
}

} // namespace
