#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Swings the point of view around the node over its duration, as a camera on a sphere around
// the node's centre: the radius, the zenith angle (from the view axis) and the azimuth (around
// it) each go linearly from their start value by their delta. The node shows the swing as a
// 3D turn: by the zenith angle, about the axis in the node's plane perpendicular to the
// azimuth (azimuth 0 turns it about y, as a card flips; 90 about x).
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    OrbitCamera* clone() const override;
    // The swing back: from the end values by the negated deltas.
    OrbitCamera* reverse() const override;

    // The camera's spherical position at the last update.
    float getRadius() const { return _currentRadius; }
    float getZenith() const { return _currentZenith; }
    float getAzimuth() const { return _currentAzimuth; }

protected:
    OrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                float deltaAngleX);

private:
    float _radius, _deltaRadius, _angleZ, _deltaAngleZ, _angleX, _deltaAngleX;
    float _currentRadius = 0.f, _currentZenith = 0.f, _currentAzimuth = 0.f;
};

} // namespace engine
