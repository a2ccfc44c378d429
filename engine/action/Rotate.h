#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/math/Vec3.h"

namespace engine {

// Rotates the node to an angle in degrees (clockwise) over the duration, the shorter way
// round: the start angle is first brought into [0, 360) (a jump the player cannot see), then
// the turn to the end angle is kept within (-180, 180]. The 3D form does this per axis.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    static RotateTo* create(float duration, const Vec3& degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }

protected:
    RotateTo(float duration, const Vec3& degrees, bool is3D);

    Vec3 _end;
    bool _is3D;
    Vec3 _start;
    Vec3 _turn;
};

// Rotates the node by an angle in degrees (clockwise) over the duration; the 3D form turns
// each axis by its angle.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    static RotateBy* create(float duration, const Vec3& degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    RotateBy* clone() const override;
    // The opposite turn.
    RotateBy* reverse() const override;

protected:
    RotateBy(float duration, const Vec3& degrees, bool is3D);

    Vec3 _turn;
    bool _is3D;
    Vec3 _start;
};

} // namespace engine
