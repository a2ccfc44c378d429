#pragma once

#include "engine/action/ActionInterval.h"

#include <cstdint>

namespace engine {

// Fades the node from its current opacity to the given one (0..255) over the duration.
// Values between are rounded to the nearest step and kept within 0..255 (an overshooting
// ease cannot wrap them around).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    FadeTo* clone() const override;
    FadeTo* reverse() const override { return nullptr; }

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), _toOpacity(opacity) {}

    uint8_t _toOpacity;
    uint8_t _fromOpacity = 255;
};

// Fades the node from its current opacity to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    // A fade-out of the same length.
    FadeTo* reverse() const override;

protected:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Fades the node from its current opacity to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    // A fade-in of the same length.
    FadeTo* reverse() const override;

protected:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

} // namespace engine
