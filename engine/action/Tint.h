#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

// Tints the node from its current colour to the given one over the duration.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    TintTo* clone() const override;
    TintTo* reverse() const override { return nullptr; }

protected:
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), _to(color) {}

    Color3B _to;
    Color3B _from;
};

// Changes the node's colour by signed deltas per channel over the duration. Each channel
// stays within 0..255 (a delta past the end holds the channel at 0 or 255 instead of
// wrapping it round).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    TintBy* clone() const override;
    // The opposite deltas.
    TintBy* reverse() const override;

protected:
    TintBy(float duration, int16_t r, int16_t g, int16_t b) : ActionInterval(duration), _dr(r), _dg(g), _db(b) {}

    int16_t _dr, _dg, _db;
    Color3B _from;
};

} // namespace engine
