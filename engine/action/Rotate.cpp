/*
 * Rotates a node to an angle by the shorter way, or by a given turn. Both actions record the start
 * rotation when they start, and each update writes start plus turn times progress. That is an
 * absolute angle, so rotation changes made by others in between are overwritten. The 2D forms keep
 * their angle in z and share the arithmetic with the 3D forms.
 */
#include "engine/action/Rotate.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

namespace {

// Brings `start` into [0, 360) and returns the turn to `end` within (-180, 180].
float shortestTurn(float& start, float end)
{
    // fmod keeps the sign, so -90 stays -90 and needs the added 360 to become 270.
    start = std::fmod(start, 360.f);
    if (start < 0.f)
        start += 360.f;
    float turn = end - start;
    // Brings any difference within one full turn, so a single correction below is enough.
    turn = std::fmod(turn, 360.f);
    // From 350 to 10 the turn is -340, which becomes 20. Exactly -180 becomes 180.
    if (turn > 180.f)
        turn -= 360.f;
    else if (turn <= -180.f)
        turn += 360.f;
    return turn;
}

Vec3 rotationOf(const Node* node, bool is3D)
{
    return is3D ? node->getRotation3D() : Vec3(0.f, 0.f, node->getRotation());
}

void setRotationOf(Node* node, bool is3D, const Vec3& degrees)
{
    if (is3D)
        node->setRotation3D(degrees);
    else
        node->setRotation(degrees.z);
}

} // namespace

RotateTo::RotateTo(float duration, const Vec3& degrees, bool is3D) : ActionInterval(duration), _end(degrees), _is3D(is3D)
{
}

RotateTo* RotateTo::create(float duration, float degrees)
{
    return autoreleased(new RotateTo(duration, Vec3(0.f, 0.f, degrees), false));
}

RotateTo* RotateTo::create(float duration, const Vec3& degrees)
{
    return autoreleased(new RotateTo(duration, degrees, true));
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = rotationOf(target, _is3D);
    // This also rewrites the start angle. From 350 to 10 the node finishes at 370, the same
    // direction as 10.
    _turn.z = shortestTurn(_start.z, _end.z);
    if (_is3D) {
        _turn.x = shortestTurn(_start.x, _end.x);
        _turn.y = shortestTurn(_start.y, _end.y);
    }
}

void RotateTo::update(float progress)
{
    if (Node* target = getTarget())
        setRotationOf(target, _is3D, _start + _turn * progress);
}

RotateTo* RotateTo::clone() const
{
    return copyTagTo(autoreleased(new RotateTo(_duration, _end, _is3D)));
}

RotateBy::RotateBy(float duration, const Vec3& degrees, bool is3D) : ActionInterval(duration), _turn(degrees), _is3D(is3D)
{
}

RotateBy* RotateBy::create(float duration, float degrees)
{
    return autoreleased(new RotateBy(duration, Vec3(0.f, 0.f, degrees), false));
}

RotateBy* RotateBy::create(float duration, const Vec3& degrees)
{
    return autoreleased(new RotateBy(duration, degrees, true));
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = rotationOf(target, _is3D);
}

void RotateBy::update(float progress)
{
    // The turn is not shortened here: 720 makes two full rounds.
    if (Node* target = getTarget())
        setRotationOf(target, _is3D, _start + _turn * progress);
}

RotateBy* RotateBy::clone() const
{
    return copyTagTo(autoreleased(new RotateBy(_duration, _turn, _is3D)));
}

RotateBy* RotateBy::reverse() const
{
    return autoreleased(new RotateBy(_duration, -_turn, _is3D));
}

} // namespace engine
