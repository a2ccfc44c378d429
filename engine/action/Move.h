#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/StackedOffset.h"
#include "engine/math/Vec3.h"

namespace engine {

// Moves the node by an offset over the duration. The 2D form moves x and y only; the 3D form
// moves z too. Several relative moves on one node add up (see StackedOffset).
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& offset);
    static MoveBy* create(float duration, const Vec3& offset);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    MoveBy* clone() const override;
    // The opposite offset.
    MoveBy* reverse() const override;

protected:
    MoveBy(float duration, const Vec3& offset, bool is3D);

    Vec3 _offset;
    bool _is3D = false;
    StackedOffset<Vec3> _stack;
};

// Moves the node to a point over the duration (2D: x and y; 3D: x, y and z).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    static MoveTo* create(float duration, const Vec3& position);

    void startWithTarget(Node* target) override;

    MoveTo* clone() const override;
    // No reverse: the start point is only known once running.
    MoveTo* reverse() const override { return nullptr; }

protected:
    MoveTo(float duration, const Vec3& position, bool is3D);

    Vec3 _end;
};

} // namespace engine
