#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// One bone of a skeleton instance: its local pose (set by animations) and the world
// transform computed from it. "World" is the skeleton's space: the node's own space when
// the skeleton is drawn by a SkeletonAnimation.
class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : _data(&data), _parent(parent) { setToSetupPose(); }

    const BoneData& getData() const { return *_data; }
    Bone* getParent() const { return _parent; }

    void setToSetupPose();
    // Computes the world transform from the local pose and the parent's world transform (which
    // must be up to date); a root bone is placed by the skeleton's position and scale.
    void updateWorldTransform(float skeletonX, float skeletonY, float skeletonScaleX, float skeletonScaleY);

    // Local pose.
    float x = 0.f, y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f, scaleY = 1.f;
    float shearX = 0.f, shearY = 0.f;

    // World transform: world = (a·x + b·y + worldX, c·x + d·y + worldY).
    float getA() const { return _a; }
    float getB() const { return _b; }
    float getC() const { return _c; }
    float getD() const { return _d; }
    float getWorldX() const { return _worldX; }
    float getWorldY() const { return _worldY; }
    // Direction of the bone's x axis in the world, degrees counter-clockwise.
    float getWorldRotationX() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    Vec2 localToWorld(const Vec2& local) const;
    Vec2 worldToLocal(const Vec2& world) const;
    AffineTransform getWorldTransform() const { return {_a, _c, _b, _d, _worldX, _worldY}; }
    Mat4 getWorldMat4() const { return Mat4::fromAffine(getWorldTransform()); }

private:
    const BoneData* _data;
    Bone* _parent;
    float _a = 1.f, _b = 0.f, _c = 0.f, _d = 1.f;
    float _worldX = 0.f, _worldY = 0.f;
};

} // namespace engine
