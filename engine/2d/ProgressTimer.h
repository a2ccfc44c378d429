#pragma once

#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

// Shows part of a sprite: a bar that grows from its midpoint, or a radial sweep around the
// midpoint, as much as the percentage (0..100) says. The timer's content size is the
// sprite's; its anchor is the centre.
//
// Bar: the visible rectangle grows from the midpoint in the directions the change rate
// selects ((1, 0) horizontal only, (0, 1) vertical only, (1, 1) both); along a direction
// whose rate is 0 the sprite is shown whole. Reversed, the bar grows from the mirrored
// midpoint, so a bar filling left to right fills right to left.
// Radial: the sweep starts at twelve o'clock and turns clockwise (counter-clockwise when
// reversed) around the midpoint.
// Midpoint and change rate are in the sprite's unit square and kept inside 0..1.
//
// A bar is drawn as one quad; a radial sweep as a stencil of its triangle fan with the
// sprite's quad drawn through it.
//
// The colour and opacity of the timer are also given to its sprite; drawing uses the
// timer's displayed colour and opacity (so a parent's cascade applies).
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // A radial timer at 0 % over the sprite; null without a sprite.
    static ProgressTimer* create(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }
    void setType(Type type);
    Type getType() const { return _type; }
    // Kept within 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    void setReverseDirection(bool reverse);
    void setReverseProgress(bool reverse) { setReverseDirection(reverse); }
    bool isReverseDirection() const { return _reverseDirection; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // The visible outline in the sprite's unit square (x right, y up), as a fan around
    // its first point (radial) or the four corners of a rectangle (bar); empty at 0 %.
    std::vector<Vec2> getVisiblePolygon() const;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ProgressTimer() = default;
    bool initWithSprite(Sprite* sprite);

private:
    std::vector<Vec2> barPolygon() const;
    std::vector<Vec2> radialPolygon() const;

    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    float _percentage = 0.f;
    bool _reverseDirection = false;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.f, 1.f};
};

} // namespace engine
