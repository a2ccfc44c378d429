/*
 * Moves a node's colour from the value captured at start by a signed delta per channel. Both tints
 * compute each frame from that captured colour rather than from the current one, so rounding does
 * not build up. They therefore need startWithTarget to run before update.
 */
#include "engine/action/Tint.h"

#include "engine/action/ColorStep.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

Color3B colorAt(const Color3B& from, float dr, float dg, float db, float t)
{
    return {colorStep(from.r, dr, t), colorStep(from.g, dg, t), colorStep(from.b, db, t)};
}

// The negative of -32768 does not fit in 16 bits, so it becomes 32767.
int16_t negated(int16_t v)
{
    return v == INT16_MIN ? INT16_MAX : static_cast<int16_t>(-v);
}

} // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return autoreleased(new TintTo(duration, Color3B(red, green, blue)));
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float progress)
{
    // Differences are taken as signed floats: from 200 to 50 is -150, which puts the channel at
    // about 125 at progress 0.5.
    if (Node* target = getTarget())
        target->setColor(colorAt(_from, static_cast<float>(_to.r) - _from.r, static_cast<float>(_to.g) - _from.g,
                                 static_cast<float>(_to.b) - _from.b, progress));
}

TintTo* TintTo::clone() const
{
    return copyTagTo(autoreleased(new TintTo(_duration, _to)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
{
    return autoreleased(new TintBy(duration, deltaRed, deltaGreen, deltaBlue));
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float progress)
{
    if (Node* target = getTarget())
        target->setColor(colorAt(_from, _dr, _dg, _db, progress));
}

TintBy* TintBy::clone() const
{
    return copyTagTo(autoreleased(new TintBy(_duration, _dr, _dg, _db)));
}

TintBy* TintBy::reverse() const
{
    return autoreleased(new TintBy(_duration, negated(_dr), negated(_dg), negated(_db)));
}

} // namespace engine
