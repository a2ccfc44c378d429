#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/StackedOffset.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the node by an offset in a number of parabolic hops of the given height. Relative
// moves on one node add up (see StackedOffset). A jump count of 0 moves in a straight line.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& offset, float height, unsigned int jumps);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    JumpBy* clone() const override;
    // The opposite offset with the same hops.
    JumpBy* reverse() const override;

protected:
    JumpBy(float duration, const Vec2& offset, float height, unsigned int jumps);

    Vec2 _offset;
    float _height;
    unsigned int _jumps;
    StackedOffset<Vec2> _stack;
};

// Jumps the node to a point in a number of hops of the given height.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, unsigned int jumps);

    void startWithTarget(Node* target) override;

    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

protected:
    JumpTo(float duration, const Vec2& position, float height, unsigned int jumps);

    Vec2 _end;
};

} // namespace engine
