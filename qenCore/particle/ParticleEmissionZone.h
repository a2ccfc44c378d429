#pragma once

#include "engine/math/Vec2.h"
#include "qenCore/particle/ExtendParticleData.h"

namespace cc {

class ParticleRandom;

// Where a new particle starts, by the description's zone type, around `source` with the
// half-extents `variance` (half the zone's width and height):
// - 0 rectangle: anywhere inside; with the outline flag on an edge, a horizontal edge
//   chosen with probability |var.x| / (|var.x| + |var.y|);
// - 1 ellipse with semi-axes var.x, var.y: a point of the outline (an axis chosen as for
//   the rectangle, the other coordinate from the ellipse equation with a random sign);
//   without the outline flag scaled towards the centre so the whole ellipse is covered
//   evenly;
// - 2 custom zone: a random point of `zone`, taken relative to the zone's origin with y
//   flipped (the editor's y grows downwards), then moved by +-variance.
// Other zone types are read as rectangles. Returns false, leaving `position` alone, for a
// custom zone that is missing or has no points.
bool emissionZonePoint(const ExtendParticleData& data, const ParticleCustomCreateZoneData* zone,
                       engine::Vec2 source, engine::Vec2 variance, ParticleRandom& random,
                       engine::Vec2& position);

} // namespace cc
