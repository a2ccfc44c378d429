#pragma once

#include "engine/scene/Node.h"
#include "qenCore/base/CreateT.h"

#include <functional>

namespace cc {

// A node placed in scene coordinates (origin top-left, y down). Each visit it calls its
// visit callback, converts its scene position to engine coordinates, applies its forced
// z-order and then draws as a node.
class SceneNode : public CreateSimpleT<SceneNode, engine::Node> {
public:
    using VisitCallback = std::function<void(SceneNode*)>;

    void setScenePosition(const engine::Vec2& position) { _scenePosition = position; }
    const engine::Vec2& getScenePosition() const { return _scenePosition; }
    void setForceZOrder(int zOrder) { _forceZOrder = zOrder; }
    int getForceZOrder() const { return _forceZOrder; }
    void setVisitCallback(VisitCallback callback) { _visitCallback = std::move(callback); }

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    friend class CreateSimpleT<SceneNode, engine::Node>;
    SceneNode() = default;

private:
    engine::Vec2 _scenePosition;
    int _forceZOrder = 0;
    VisitCallback _visitCallback;
};

} // namespace cc
