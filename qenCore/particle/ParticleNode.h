#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Node.h"
#include "qenCore/base/CreateT.h"

namespace cc {

// A node of a particle effect (group, layer or emitter). It remembers the editor position
// it was created at, from which its path moves it, and the group at the top of its tree
// (a group is its own owner); events are placed in the owner's parent's space.
class ParticleNode : public CreateSimpleT<ParticleNode, engine::Node> {
public:
    const engine::Vec3& getStartPosition() const { return _startPosition; }
    void setStartPosition(const engine::Vec3& position) { _startPosition = position; }
    // Not retained: the owner is an ancestor (or the node itself) and outlives it.
    ParticleNode* getOwner() const { return _owner; }
    void setOwner(ParticleNode* owner) { _owner = owner; }

protected:
    friend class CreateSimpleT<ParticleNode, engine::Node>;
    ParticleNode() = default;

private:
    engine::Vec3 _startPosition;
    ParticleNode* _owner = nullptr;
};

} // namespace cc
