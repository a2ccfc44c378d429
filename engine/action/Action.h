#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of everything a node can run: the action manager calls `startWithTarget` once,
// then `step(dt)` every frame until `isDone()`, then `stop()`.
// Game code may subclass any action; every concrete action implements `clone`.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy in its initial state (not running, same tag).
    virtual Action* clone() const = 0;
    // The reverse action, or null where none is defined.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is removed; afterwards it has no target.
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) {}
    // Applies progress `time` (0..1 for timed actions).
    virtual void update(float time) {}

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    unsigned int getFlags() const { return _flags; }
    void setFlags(unsigned int flags) { _flags = flags; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
    unsigned int _flags = 0;
};

} // namespace engine
