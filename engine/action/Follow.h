#pragma once

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

namespace engine {

// Moves its target (a layer, usually) every frame so that the followed node stays at the
// centre of the window. With a world rectangle, the target stops short of showing anything
// outside it (a world smaller than the window is centred). Done once the followed node has
// left the running scene; it is held until then.
class Follow : public Action {
public:
    // Null when `followed` is null. An empty `world` means no limits.
    static Follow* create(Node* followed, const Rect& world = Rect());

    Node* getFollowedNode() const { return _followed.get(); }

    bool isDone() const override;
    void step(float dt) override;
    void stop() override;

    Follow* clone() const override;

protected:
    Follow(Node* followed, const Rect& world) : _followed(followed), _world(world) {}

private:
    RefPtr<Node> _followed;
    Rect _world;
};

} // namespace engine
