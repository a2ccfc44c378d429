#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class Renderer;
class Scene;

// A camera node: a perspective or orthographic projection looking down its own -z axis
// from its world position. A scene is drawn once by the default camera (which shows the
// visible area 1:1) and once more by each other camera in it, in order of depth and then
// of arrival; a node is drawn by the cameras whose flag is in its camera mask.
class Camera : public Node {
public:
    enum class Type { PERSPECTIVE = 1, ORTHOGRAPHIC = 2 };

    // Field of view in degrees (vertical).
    static Camera* createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    static Camera* createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);
    // A camera like the default one.
    static Camera* create();

    // The distance of the default camera from the z = 0 plane at which a 60° field of view
    // shows exactly the visible height.
    static float defaultEyeDistance(float visibleHeight);
    // The camera that shows the visible area 1:1 (perspective 60°, flag DEFAULT), placed
    // for the current visible size. One per process.
    static Camera* getDefaultCamera();
    // The camera drawing now during a scene visit; null outside one.
    static const Camera* getVisitingCamera();

    // Draws a scene: the default camera first, then every other running camera of the
    // scene. Calls the renderer's beginFrame and endFrame. A null renderer still visits.
    static void renderScene(Scene* scene, Renderer* renderer);

    Type getType() const { return _type; }
    CameraFlag getCameraFlag() const { return _cameraFlag; }
    void setCameraFlag(CameraFlag flag) { _cameraFlag = flag; }
    // Cameras of greater depth draw later.
    void setDepth(int8_t depth) { _depth = depth; }
    int8_t getDepth() const { return _depth; }
    float getFieldOfView() const { return _fieldOfView; }
    float getAspectRatio() const { return _aspectRatio; }
    float getNearPlane() const { return _nearPlane; }
    float getFarPlane() const { return _farPlane; }

    const Mat4& getProjectionMatrix() const { return _projection; }
    // World → camera space (the inverse of the camera's world transform).
    Mat4 getViewMatrix() const;
    Mat4 getViewProjectionMatrix() const;
    // World → design points of the visible area (origin lower-left), the transform the
    // renderer applies while this camera draws.
    Mat4 getWorldToScreenTransform() const;

    // A world point on the screen in design points, origin at the top-left corner.
    Vec2 project(const Vec3& worldPoint) const;
    // The same with the origin at the lower-left corner.
    Vec2 projectGL(const Vec3& worldPoint) const;
    // Whether any part of a world-space box (min and max corners) can be in view: the box's
    // corners in front of the camera, projected, overlap the visible area.
    bool isVisibleInFrustum(const Vec3& boxMin, const Vec3& boxMax) const;

    ~Camera() override;

    void onEnter() override;
    void onExit() override;

protected:
    Camera() = default;
    bool initPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    bool initOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);
    // The area the camera's picture fills, in design points.
    Size viewportSize() const;

    Type _type = Type::PERSPECTIVE;
    CameraFlag _cameraFlag = CameraFlag::DEFAULT;
    int8_t _depth = 0;
    float _fieldOfView = 60.f;
    float _aspectRatio = 1.f;
    float _nearPlane = 0.f;
    float _farPlane = 1000.f;
    float _zoomX = 0.f;
    float _zoomY = 0.f;
    Mat4 _projection;
};

} // namespace engine
