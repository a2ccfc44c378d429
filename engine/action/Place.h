#pragma once

#include "engine/action/ActionInstant.h"
#include "engine/math/Vec2.h"

namespace engine {

// Puts the node at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float) override;
    Place* clone() const override;
    // The same placement (where the node was before is not known until it runs).
    Place* reverse() const override;

protected:
    explicit Place(const Vec2& position) : _position(position) {}

    Vec2 _position;
};

} // namespace engine
