/*
 * Refreshes the node's position and z-order from its scene values before drawing.
 */
#include "qenCore/scene/SceneNode.h"

#include "qenCore/tools/Tools.h"

namespace cc {

void SceneNode::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags)
{
    // Runs first so that a scene position or z-order it sets applies in this same visit.
    if (_visitCallback) {
        _visitCallback(this);
    }
    setPosition(Tools::ConvertPointToGL(_scenePosition));
    if (_forceZOrder != getLocalZOrder()) {
        setLocalZOrder(_forceZOrder);
    }
    engine::Node::visit(renderer, parentTransform, parentFlags);
}

} // namespace cc
