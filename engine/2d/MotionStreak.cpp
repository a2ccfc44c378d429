/*
 * Records the places a moving node passes through and draws them as a fading textured ribbon. Each
 * update ages the points in _points, drops expired ones from the front and may append the current
 * position at the back, so the deque stays ordered from oldest to newest. The draw step turns
 * every point into two vertices, one on each side of the path, and joins neighbouring pairs with
 * triangles. Nothing is recorded until a position has been set, and nothing is drawn with fewer
 * than two points.
 */
#include "engine/2d/MotionStreak.h"

#include "engine/2d/NodeFactory.h"
#include "engine/renderer/QuadBuilder.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

MotionStreak* MotionStreak::create(float fadeTime, float minSegment, float strokeWidth, const Color3B& color,
                                   const std::string& textureFile)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    // The load failure has to stop here, because the overload below accepts a null texture and
    // would build a streak without a picture.
    if (!texture)
        return nullptr;
    return create(fadeTime, minSegment, strokeWidth, color, texture);
}

MotionStreak* MotionStreak::create(float fadeTime, float minSegment, float strokeWidth, const Color3B& color,
                                   Texture2D* texture)
{
    return autoreleasedIfInitialised(new MotionStreak(), [&](MotionStreak* streak) {
        return streak->initWithFade(fadeTime, minSegment, strokeWidth, color, texture);
    });
}

bool MotionStreak::initWithFade(float fadeTime, float minSegment, float strokeWidth, const Color3B& color,
                                Texture2D* texture)
{
    if (!Node::init())
        return false;
    // The ribbon lives in the parent's space: the node's anchor must not move it.
    setAnchorPoint(Vec2());
    setIgnoreAnchorPointForPosition(true);
    // draw divides by _fadeTime, so zero, negative and NaN values are replaced by one sixtieth of
    // a second.
    _fadeTime = fadeTime > 0.f ? fadeTime : 1.f / 60.f;
    _minSegment = std::max(0.f, minSegment);
    _strokeWidth = strokeWidth;
    _texture = texture;
    setColor(color);
    scheduleUpdate();
    return true;
}

void MotionStreak::setPosition(const Vec2& position)
{
    _startingPositionInitialized = true;
    Node::setPosition(position);
}

void MotionStreak::reset()
{
    // The starting-position flag is left alone, so the next update begins a new ribbon at the
    // node's current position.
    _points.clear();
}

void MotionStreak::update(float dt)
{
    if (!_startingPositionInitialized)
        return;
    for (Point& point : _points)
        point.age += dt;
    // Points are appended with age 0 and all age by the same dt, so the oldest is at the front and
    // the loop can stop at the first one still alive.
    while (!_points.empty() && _points.front().age >= _fadeTime)
        _points.pop_front();

    // The floor of 1e-4 matters when the minimum segment is 0: a node at rest would otherwise add
    // a coincident point every frame, and coincident neighbours give no direction to widen the
    // ribbon along.
    const bool farEnough =
        _points.empty() || _points.back().position.distance(_position) >= std::max(_minSegment, 1e-4f);
    if (farEnough) {
        _points.push_back(Point{_position, 0.f});
        // With at most 4096 points there are at most 8192 vertices, so the highest index, 8191,
        // fits in uint16_t.
        if (_points.size() > kMaxPoints)
            _points.pop_front();
    }
}

void MotionStreak::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || _points.size() < 2)
        return;
    // Points are in the parent's space: undo the node's own part of the transform.
    const Mat4 parentToWorld = transform * getNodeToParentTransform().inverted();
    const float halfWidth = _strokeWidth * 0.5f;
    // A source factor of ONE does not scale the colour by its alpha when blending, so quadColor is
    // told to do it beforehand.
    const bool premultiply = _blendFunc.src == gl::ONE;
    const std::size_t count = _points.size();

    TrianglesCommand command;
    command.texture = _texture.get();
    command.blend = _blendFunc;
    command.node = this;
    command.vertices.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 here = _points[i].position;
        // An inner point takes its direction from both neighbours, which smooths the bends; the
        // first and last points stand in for their missing neighbour.
        const Vec2 before = _points[i > 0 ? i - 1 : i].position;
        const Vec2 after = _points[i + 1 < count ? i + 1 : i].position;
        Vec2 direction = (after - before).getNormalized();
        // The direction turned a quarter turn counter-clockwise: for a path running right, (1, 0),
        // and a stroke of 4, side is (0, 2) and the vertices lie 2 above and 2 below the point.
        const Vec2 side = Vec2(-direction.y, direction.x) * halfWidth;
        // With a fade time of 1 s, a point aged 0.25 s has life 0.75, and a displayed opacity of
        // 255 becomes 191.
        const float life = std::clamp(1.f - _points[i].age / _fadeTime, 0.f, 1.f);
        const auto opacity = static_cast<uint8_t>(std::lround(life * static_cast<float>(_displayedOpacity)));
        const Color4B color = quadColor(_displayedColor, opacity, premultiply);
        // Runs from 0 at the oldest point to 1 at the newest; the early return for fewer than two
        // points keeps the divisor above zero.
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        for (int edge = 0; edge < 2; ++edge) {
            const Vec2 p = edge == 0 ? here + side : here - side;
            DrawVertex vertex;
            vertex.position = parentToWorld.transformPoint(Vec3(p.x, p.y, 0.f));
            vertex.texCoord = Vec2(static_cast<float>(edge), along);
            vertex.color = color;
            command.vertices.push_back(vertex);
        }
    }
    // Point i owns vertices 2i and 2i + 1, so each segment is two triangles over four consecutive
    // vertices: for i = 1 they are (2, 3, 4) and (3, 5, 4).
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const auto a = static_cast<uint16_t>(2 * i);
        command.indices.insert(command.indices.end(), {a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 2),
                                                       static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 3),
                                                       static_cast<uint16_t>(a + 2)});
    }
    renderer->drawTriangles(command);
}

} // namespace engine
