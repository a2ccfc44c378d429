/*
 * Draws the random variation of curved flights: a control point between start and target, and a
 * flight time in steps of 0.1 s.
 */
#include "game/board/PieceFlight.h"

#include "engine/platform/Random.h"

namespace PieceFlight {

engine::Vec2 randomControlPoint(engine::Vec2 start, engine::Vec2 target)
{
    // The factor runs from 0 to 0.8, so the point never reaches the target on an axis where the
    // two ends differ. From (0, 0) to (100, 200), draws of 13 and 5 give factors 0.4 and 0.5 and
    // the point (40, 100).
    const float sx = static_cast<float>(engine::Random::next() % 9) * 0.1f;
    const float sy = static_cast<float>(engine::Random::next() % 9) * 0.1f;
    return {start.x + (target.x - start.x) * sx, start.y + (target.y - start.y) * sy};
}

float copyFlightTime(float base)
{
    // Adds 0 to 0.3 s, so a base of 1.2 gives 1.2 to 1.5 s.
    return base + static_cast<float>(engine::Random::next() % 4) * 0.1f;
}

} // namespace PieceFlight
