/*
 * Evaluates a cardinal spline through a list of points and moves a node along it. On each update
 * the progress goes to cardinalSplinePoint; the absolute action writes the result straight to the
 * node as its position, while the relative one passes it through _stack, which startWithTarget has
 * to begin first. The CatmullRom classes inherit that motion and override clone and reverse so
 * that the copies keep their own type.
 */
#include "engine/action/CardinalSpline.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The points of the opposite path: for an absolute path the list backwards; for a relative
// one the list backwards, relative to the old last point (where the reverse starts).
std::vector<Vec2> reversedPoints(const std::vector<Vec2>& points, bool relative)
{
    std::vector<Vec2> back(points.rbegin(), points.rend());
    // Subtracting the old last point makes the relative list start at zero: (0,0), (10,0), (10,5)
    // becomes (0,0), (0,-5), (-10,-5).
    if (relative && !points.empty())
        for (Vec2& p : back)
            p -= points.back();
    return back;
}

} // namespace

Vec2 cardinalSplinePoint(const std::vector<Vec2>& points, float tension, float t)
{
    if (points.empty())
        return Vec2();
    const std::size_t n = points.size();
    if (n == 1)
        return points[0];
    // Gives the exact last point, with no rounding from the blend below.
    if (t == 1.f)
        return points.back();
    const float segments = static_cast<float>(n - 1);
    const float scaled = t * segments;
    const long last = static_cast<long>(n) - 2;
    // Only the segment index is clamped, not u, so a t outside 0..1 from an overshooting ease
    // extends the end segment. With 4 points, t = 0.5 gives segment 1 and u = 0.5, and t = 1.2
    // gives segment 2 and u = 1.6.
    const long index = std::clamp(static_cast<long>(std::floor(scaled)), 0L, last);
    const float u = scaled - static_cast<float>(index);
    auto at = [&](long i) { return points[static_cast<std::size_t>(std::clamp(i, 0L, last + 1))]; };
    const Vec2 p0 = at(index - 1), p1 = at(index), p2 = at(index + 1), p3 = at(index + 2);

    // The four weights add up to 1 for any u. At u = 0 only b2 is left and at u = 1 only b3, so
    // the curve passes through its points whatever the tension.
    const float s = (1.f - tension) / 2.f;
    const float u2 = u * u, u3 = u2 * u;
    const float b1 = s * (-u3 + 2.f * u2 - u);
    const float b2 = s * (-u3 + u2) + (2.f * u3 - 3.f * u2 + 1.f);
    const float b3 = s * (u3 - 2.f * u2 + u) + (-2.f * u3 + 3.f * u2);
    const float b4 = s * (u3 - u2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

CardinalSplineTo* CardinalSplineTo::create(float duration, const std::vector<Vec2>& points, float tension)
{
    return points.empty() ? nullptr : autoreleased(new CardinalSplineTo(duration, points, tension));
}

void CardinalSplineTo::update(float progress)
{
    if (Node* target = getTarget())
        target->setPosition(cardinalSplinePoint(_points, _tension, progress));
}

CardinalSplineTo* CardinalSplineTo::clone() const
{
    return copyTagTo(autoreleased(new CardinalSplineTo(_duration, _points, _tension)));
}

CardinalSplineTo* CardinalSplineTo::reverse() const
{
    return autoreleased(new CardinalSplineTo(_duration, reversedPoints(_points, false), _tension));
}

CardinalSplineBy* CardinalSplineBy::create(float duration, const std::vector<Vec2>& points, float tension)
{
    return points.empty() ? nullptr : autoreleased(new CardinalSplineBy(duration, points, tension));
}

void CardinalSplineBy::startWithTarget(Node* target)
{
    CardinalSplineTo::startWithTarget(target);
    // Taken anew at each start, so a rerun is relative to where the node is then.
    _stack.begin(target->getPosition());
}

void CardinalSplineBy::update(float progress)
{
    if (Node* target = getTarget())
        target->setPosition(_stack.apply(target->getPosition(), cardinalSplinePoint(_points, _tension, progress)));
}

CardinalSplineBy* CardinalSplineBy::clone() const
{
    return copyTagTo(autoreleased(new CardinalSplineBy(_duration, _points, _tension)));
}

CardinalSplineBy* CardinalSplineBy::reverse() const
{
    return autoreleased(new CardinalSplineBy(_duration, reversedPoints(_points, true), _tension));
}

CatmullRomTo* CatmullRomTo::create(float duration, const std::vector<Vec2>& points)
{
    return points.empty() ? nullptr : autoreleased(new CatmullRomTo(duration, points));
}

CatmullRomTo* CatmullRomTo::clone() const
{
    return copyTagTo(autoreleased(new CatmullRomTo(_duration, _points)));
}

CatmullRomTo* CatmullRomTo::reverse() const
{
    return autoreleased(new CatmullRomTo(_duration, reversedPoints(_points, false)));
}

CatmullRomBy* CatmullRomBy::create(float duration, const std::vector<Vec2>& points)
{
    return points.empty() ? nullptr : autoreleased(new CatmullRomBy(duration, points));
}

CatmullRomBy* CatmullRomBy::clone() const
{
    return copyTagTo(autoreleased(new CatmullRomBy(_duration, _points)));
}

// The points are rebased as well as reversed, so the way back begins at zero offset.
CatmullRomBy* CatmullRomBy::reverse() const
{
    return autoreleased(new CatmullRomBy(_duration, reversedPoints(_points, true)));
}

} // namespace engine
