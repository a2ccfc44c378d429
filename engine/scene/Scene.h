#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a running node tree: a node the size of the visible area, anchored at its
// lower-left corner. The director runs one scene at a time.
class Scene : public Node {
public:
    static Scene* create();

    // Sets the content size to the director's visible size.
    bool init() override;

protected:
    Scene();
};

} // namespace engine
