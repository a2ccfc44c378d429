#pragma once

#include "engine/math/Vec2.h"

// The random parts of the curved flights pieces and copies make (butterflies, charging
// cover releases, goal copies, the extra-moves copy). Every draw is from the process-wide
// generator (lrand48), in the order given.
namespace PieceFlight {

// The moving control point of a flight from `start` to `target`: start + (target - start)
// scaled by (lrand48() mod 9) x 0.1 on each axis, x drawn first.
engine::Vec2 randomControlPoint(engine::Vec2 start, engine::Vec2 target);

// A copy's flight time: `base` seconds + (lrand48() mod 4) x 0.1 (goal copies 1.2 s, the
// extra-moves copy 0.7 s).
float copyFlightTime(float base);

} // namespace PieceFlight
