#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

#include <deque>
#include <string>

namespace engine {

class Texture2D;

// A fading ribbon behind a moving point. Move the streak node (its position, in its
// parent's space) and every frame it records where it is, when it has moved at least the
// minimum segment since the last recorded point. Each point fades out over `fadeTime`
// seconds and is then dropped. The ribbon is `strokeWidth` wide, coloured with the streak's
// colour and the texture stretched along it; it is drawn in the parent's space, so the
// streak's own rotation and scale do not bend it.
class MotionStreak : public Node {
public:
    // Null when the texture file cannot be read.
    static MotionStreak* create(float fadeTime, float minSegment, float strokeWidth, const Color3B& color,
                                const std::string& textureFile);
    // A null texture draws the colour alone.
    static MotionStreak* create(float fadeTime, float minSegment, float strokeWidth, const Color3B& color,
                                Texture2D* texture);

    void setTexture(Texture2D* texture) { _texture = texture; }
    Texture2D* getTexture() const { return _texture.get(); }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void tintWithColor(const Color3B& color) { setColor(color); }
    // Forgets every recorded point.
    void reset();

    float getFadeTime() const { return _fadeTime; }
    float getMinSegment() const { return _minSegment; }
    float getStroke() const { return _strokeWidth; }
    void setStroke(float width) { _strokeWidth = width; }
    // Kept for callers; every mode records the same points.
    void setFastMode(bool fastMode) { _fastMode = fastMode; }
    bool isFastMode() const { return _fastMode; }
    // A streak records nothing until its position has been set once.
    bool isStartingPositionInitialized() const { return _startingPositionInitialized; }
    void setStartingPositionInitialized(bool value) { _startingPositionInitialized = value; }

    void setPosition(const Vec2& position) override;
    using Node::setPosition;

    // Ages the points, drops the faded ones and records the current position.
    void update(float dt) override;

    // Recorded points, oldest first (parent space), and their ages in seconds.
    struct Point {
        Vec2 position;
        float age = 0.f;
    };
    const std::deque<Point>& getPoints() const { return _points; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    MotionStreak() = default;
    bool initWithFade(float fadeTime, float minSegment, float strokeWidth, const Color3B& color, Texture2D* texture);

private:
    // Upper bound of recorded points (keeps the mesh within 16-bit indices).
    static constexpr std::size_t kMaxPoints = 4096;

    RefPtr<Texture2D> _texture;
    BlendFunc _blendFunc = BlendFunc::alphaPremultiplied();
    float _fadeTime = 1.f;
    float _minSegment = 0.f;
    float _strokeWidth = 1.f;
    bool _fastMode = false;
    bool _startingPositionInitialized = false;
    std::deque<Point> _points;
};

} // namespace engine
