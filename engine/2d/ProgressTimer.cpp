/*
 * Cuts a sprite down to the part that a percentage makes visible and draws it. The shape is first
 * worked out as a polygon in the unit square, by barPolygon or radialPolygon, and draw then maps
 * it onto the sprite's quad. A bar becomes a smaller quad with matching texture coordinates, while
 * a radial sweep becomes a stencil mask with the whole sprite drawn through it. Setters only store
 * limited values, so the polygon is rebuilt on every draw and no cached geometry has to be kept in
 * step.
 */
#include "engine/2d/ProgressTimer.h"

#include "engine/2d/NodeFactory.h"
#include "engine/2d/TextureSpan.h"

#include "engine/math/MathUtil.h"
#include "engine/renderer/QuadBuilder.h"
#include "engine/renderer/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 2.f * kPi;

Vec2 clampUnit(const Vec2& v)
{
    return Vec2(std::clamp(v.x, 0.f, 1.f), std::clamp(v.y, 0.f, 1.f));
}

// Clockwise angle of `p` seen from `centre`, from straight up, in 0..2π.
float clockwiseAngle(const Vec2& centre, const Vec2& p)
{
    // Passing x before y measures the angle from straight up, turning right: a point to the right
    // gives π/2, and one to the left gives -π/2, which becomes 3π/2.
    float angle = std::atan2(p.x - centre.x, p.y - centre.y);
    if (angle < 0.f)
        angle += kTwoPi;
    return angle;
}

// Where the ray from `centre` (inside the unit square) in direction `d` leaves the square.
Vec2 exitPoint(const Vec2& centre, const Vec2& d)
{
    // Finds the nearest side the ray meets, as the smallest t over both axes. Components within
    // 1e-6 of zero are skipped, since the ray never usefully reaches those sides and the division
    // would blow up. From (0.5, 0.5) straight up, t is 0.5 and the exit is (0.5, 1). The final
    // clamp removes rounding overshoot.
    float t = 1e9f;
    if (d.x > 1e-6f)
        t = std::min(t, (1.f - centre.x) / d.x);
    else if (d.x < -1e-6f)
        t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (1.f - centre.y) / d.y);
    else if (d.y < -1e-6f)
        t = std::min(t, -centre.y / d.y);
    return clampUnit(centre + d * t);
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    if (!sprite)
        return nullptr;
    return autoreleasedIfInitialised(new ProgressTimer(),
                                     [&](ProgressTimer* timer) { return timer->initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    _sprite = sprite;
    // The size is copied at this moment; a later change of the sprite's size is not followed until
    // setSprite is called again.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setType(Type type)
{
    _type = type;
}

void ProgressTimer::setPercentage(float percentage)
{
    // NaN is tested separately because std::clamp would let it through: its comparisons with both
    // bounds are false.
    _percentage = std::isnan(percentage) ? 0.f : std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::setReverseDirection(bool reverse)
{
    _reverseDirection = reverse;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint)
{
    _midpoint = clampUnit(midpoint);
}

void ProgressTimer::setBarChangeRate(const Vec2& rate)
{
    _barChangeRate = clampUnit(rate);
}

void ProgressTimer::setColor(const Color3B& color)
{
    Node::setColor(color);
    if (_sprite)
        _sprite->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    if (_sprite)
        _sprite->setOpacity(opacity);
}

std::vector<Vec2> ProgressTimer::getVisiblePolygon() const
{
    if (_percentage <= 0.f)
        return {};
    return _type == Type::BAR ? barPolygon() : radialPolygon();
}

std::vector<Vec2> ProgressTimer::barPolygon() const
{
    // Example: midpoint (0, 0.5), rate (1, 0) and 30 % give half = (0.15, 0.5), so x spans
    // -0.15..0.15. fit slides that to 0..0.3, and y stays 0..1.
    const float alpha = _percentage / 100.f;
    const Vec2 mid = _reverseDirection ? Vec2(1.f - _midpoint.x, 1.f - _midpoint.y) : _midpoint;
    // Half the visible extent along each axis: the whole sprite where the rate is 0.
    const Vec2 half((1.f - _barChangeRate.x + alpha * _barChangeRate.x) * 0.5f,
                    (1.f - _barChangeRate.y + alpha * _barChangeRate.y) * 0.5f);
    Vec2 lo = mid - half;
    Vec2 hi = mid + half;
    // A range that runs over an edge slides back inside.
    auto fit = [](float& low, float& high) {
        if (low < 0.f) {
            high -= low;
            low = 0.f;
        }
        if (high > 1.f) {
            low -= high - 1.f;
            high = 1.f;
        }
        // The range is at most 1 wide, so this only catches a low end that rounding left just
        // under 0.
        low = std::max(low, 0.f);
    };
    fit(lo.x, hi.x);
    fit(lo.y, hi.y);
    // draw relies on this order: it reads element 0 as the lower-left corner and element 2 as the
    // upper-right one.
    return {Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), Vec2(hi.x, hi.y), Vec2(lo.x, hi.y)};
}

std::vector<Vec2> ProgressTimer::radialPolygon() const
{
    // Worked out clockwise; a reversed sweep is the clockwise one in the mirrored square.
    const bool mirror = _reverseDirection;
    const Vec2 centre = mirror ? Vec2(1.f - _midpoint.x, _midpoint.y) : _midpoint;
    const float sweep = kTwoPi * _percentage / 100.f;

    std::vector<Vec2> points;
    points.push_back(centre);
    points.push_back(exitPoint(centre, Vec2(0.f, 1.f)));
    const Vec2 corners[4] = {{1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 1.f}}; // clockwise from the top
    for (const Vec2& corner : corners) {
        // A midpoint lying on a corner has no direction towards it, so that corner has no
        // meaningful angle.
        if (corner == centre)
            continue;
        // At 25 % around the middle the sweep is π/2: the top-right corner at π/4 is inside and
        // the bottom-right at 3π/4 is not. The polygon is then (0.5, 0.5), (0.5, 1), (1, 1), (1,
        // 0.5).
        if (clockwiseAngle(centre, corner) < sweep)
            points.push_back(corner);
    }
    // A full turn closes on the very point it started from, free of the rounding that sine and
    // cosine would bring.
    if (sweep >= kTwoPi)
        points.push_back(points[1]);
    else
        points.push_back(exitPoint(centre, Vec2(std::sin(sweep), std::cos(sweep))));
    // Mirrors the finished points back into the sprite's own square, the centre included, which
    // returns it to _midpoint.
    if (mirror)
        for (Vec2& p : points)
            p.x = 1.f - p.x;
    return points;
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || !_sprite || !_sprite->getTexture())
        return;
    const std::vector<Vec2> polygon = getVisiblePolygon();
    if (polygon.size() < 3)
        return;

    Texture2D* texture = _sprite->getTexture();
    QuadTexCoords uv = QuadTexCoords::fromPixelRect(_sprite->getTextureRect(), texture->getContentSize(),
                                                    _sprite->isTextureRectRotated());
    // Flips change the texture coordinates and not the polygon, so a flipped sprite still fills
    // from the same side.
    if (_sprite->isFlippedX())
        uv.flipX();
    if (_sprite->isFlippedY())
        uv.flipY();
    const Rect quad = _sprite->getQuadRect();
    auto toLocal = [&quad](const Vec2& unit) {
        return Vec2(quad.origin.x + unit.x * quad.size.width, quad.origin.y + unit.y * quad.size.height);
    };

    QuadCommand picture;
    picture.texture = texture;
    picture.blend = _sprite->getBlendFunc();
    picture.node = this;
    const Color4B color = quadColor(_displayedColor, _displayedOpacity, texture->hasPremultipliedAlpha());

    if (_type == Type::BAR) {
        // The visible part is a rectangle of the sprite: one quad.
        const Vec2 low = polygon[0], high = polygon[2];
        const Vec2 a = toLocal(low), b = toLocal(high);
        // The quad and its texture coordinates are cut by the same two corners, so the picture is
        // cropped and not squeezed.
        setQuadCorners(picture, transform, Rect(a, Size(b.x - a.x, b.y - a.y)), texCoordsOfPart(uv, low, high), color);
        renderer->drawQuad(picture);
        return;
    }

    // Radial: the fan is drawn as a stencil shape and the whole sprite through it, so the
    // fan's triangles leave no seams in the picture. Each triangle is grown a little
    // around its centre so neighbouring ones overlap in the mask.
    TrianglesCommand fan;
    fan.node = this;
    const float grow = 0.35f;
    // Triangles share the fan's centre, polygon[0], but each gets three vertices of its own,
    // because a shared corner is pushed outwards differently in each triangle.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        const Vec2 corners[3] = {toLocal(polygon[0]), toLocal(polygon[i]), toLocal(polygon[i + 1])};
        const Vec2 middle = (corners[0] + corners[1] + corners[2]) / 3.f;
        for (const Vec2& corner : corners) {
            DrawVertex vertex;
            const Vec2 p = corner + (corner - middle).getNormalized() * grow;
            vertex.position = transform.transformPoint(Vec3(p.x, p.y, 0.f));
            vertex.color = Color4B(255, 255, 255, 255);
            fan.indices.push_back(static_cast<uint16_t>(fan.vertices.size()));
            fan.vertices.push_back(vertex);
        }
    }
    // The order is fixed: the fan drawn after beginStencil forms the mask, and the quad drawn
    // after beginStencilContent is limited to it until endStencil.
    renderer->beginStencil(StencilSettings());
    renderer->drawTriangles(fan);
    renderer->beginStencilContent();
    setQuadCorners(picture, transform, quad, uv, color);
    renderer->drawQuad(picture);
    renderer->endStencil();
}

} // namespace engine
