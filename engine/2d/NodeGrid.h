#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"

namespace engine {

// A container whose content a grid effect could distort. The game uses it as a plain
// container with a slot for the grid's target node; no grid effect is drawn: the target
// (when set) and the children are drawn as they are, the target first, with this node's
// transform. The grid rectangle is kept for callers that set it.
class NodeGrid : public Node {
public:
    static NodeGrid* create();
    static NodeGrid* create(const Rect& gridRect);

    // The node the grid would distort, visited before the children. It is held (one
    // reference) but is not a child.
    void setTarget(Node* target) { _gridTarget = target; }
    Node* getTarget() const { return _gridTarget.get(); }
    void setGridRect(const Rect& gridRect) { _gridRect = gridRect; }
    const Rect& getGridRect() const { return _gridRect; }

    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    NodeGrid() = default;

private:
    RefPtr<Node> _gridTarget;
    Rect _gridRect;
};

} // namespace engine
