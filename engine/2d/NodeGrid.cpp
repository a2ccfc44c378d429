/*
 * Draws an optional target node and then the ordinary children, both under this node's transform
 * and without any distortion.
 */
#include "engine/2d/NodeGrid.h"

#include "engine/2d/NodeFactory.h"

namespace engine {

NodeGrid* NodeGrid::create()
{
    return autoreleasedIfInitialised(new NodeGrid(), [&](NodeGrid* grid) { return grid->init(); });
}

NodeGrid* NodeGrid::create(const Rect& gridRect)
{
    NodeGrid* grid = create();
    if (grid)
        grid->setGridRect(gridRect);
    return grid;
}

void NodeGrid::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible)
        return;
    // A target that is also a child is left to Node::visit below, which would otherwise draw it a
    // second time.
    if (_gridTarget && _gridTarget->getParent() != this) {
        const Mat4 world = parentTransform * getNodeToParentTransform();
        // The dirty flag is forced so that the target does not rely on a transform from an earlier
        // visit.
        _gridTarget->visit(renderer, world, parentFlags | kVisitTransformDirty);
    }
    Node::visit(renderer, parentTransform, parentFlags);
}

} // namespace engine
