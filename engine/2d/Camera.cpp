/*
 * Draws a scene once per camera and converts world points to screen points. renderScene runs the
 * default camera first and then the scene's other running cameras, found in a process-wide list
 * that onEnter, onExit and the destructor maintain. During each pass a scope object publishes the
 * drawing camera through getVisitingCamera. Projections are stored when a camera is initialised,
 * while the view matrix is derived from the node's current transform on every request.
 */
#include "engine/2d/Camera.h"

#include "engine/2d/NodeFactory.h"
#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/math/MathUtil.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Changed only through VisitingScope, and null whenever no pass is running.
const Camera* g_visitingCamera = nullptr;

// Running cameras in the order they entered a scene.
// Never destroyed: cameras released at exit still look themselves up in it.
std::vector<Camera*>& runningCameras()
{
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

void forgetCamera(Camera* camera)
{
    // Erases every match and does nothing for a camera that is not listed, so it may be called at
    // any time and repeatedly.
    auto& cameras = runningCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

Size visibleSize()
{
    Size size = Director::getInstance().getVisibleSize();
    // A visible size with an empty side would spoil the aspect ratio and eye distance, so the
    // window size stands in for it.
    if (size.width <= 0.f || size.height <= 0.f)
        size = Director::getInstance().getWinSize();
    return size;
}

// Sets the visiting camera for the length of a scope.
class VisitingScope {
public:
    // The previous camera is remembered rather than assumed null, so a pass started inside another
    // one gives the outer camera back.
    explicit VisitingScope(const Camera* camera) : _previous(g_visitingCamera) { g_visitingCamera = camera; }
    ~VisitingScope() { g_visitingCamera = _previous; }
    VisitingScope(const VisitingScope&) = delete;
    VisitingScope& operator=(const VisitingScope&) = delete;

private:
    const Camera* _previous;
};

} // namespace

Camera* Camera::createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane)
{
    return autoreleasedIfInitialised(new Camera(), [&](Camera* c) {
        return c->initPerspective(fieldOfView, aspectRatio, nearPlane, farPlane);
    });
}

Camera* Camera::createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane)
{
    return autoreleasedIfInitialised(new Camera(), [&](Camera* c) {
        return c->initOrthographic(zoomX, zoomY, nearPlane, farPlane);
    });
}

Camera* Camera::create()
{
    Size size = visibleSize();
    float aspect = size.height > 0.f ? size.width / size.height : 1.f;
    // The far plane lies half a visible height behind z = 0. For a height of 640 the eye is at
    // about 554 and the far plane at about 874 from it.
    Camera* camera = createPerspective(60.f, aspect, 10.f, defaultEyeDistance(size.height) + size.height / 2.f);
    camera->setPosition3D(Vec3(size.width / 2.f, size.height / 2.f, defaultEyeDistance(size.height)));
    return camera;
}

float Camera::defaultEyeDistance(float visibleHeight)
{
    // Half the height over tan(30°).
    return visibleHeight * 0.5f / std::tan(degreesToRadians(30.f));
}

Camera* Camera::getDefaultCamera()
{
    // One object is set up again on each call, so it follows changes of the visible size. Anything
    // a caller changed in its projection or position is overwritten by the next call.
    static RefPtr<Camera> camera;
    Size size = visibleSize();
    if (!camera) {
        camera = adoptRef(new Camera());
    }
    float aspect = size.height > 0.f ? size.width / size.height : 1.f;
    float eye = defaultEyeDistance(size.height);
    camera->initPerspective(60.f, aspect, 10.f, eye + size.height / 2.f);
    camera->setPosition3D(Vec3(size.width / 2.f, size.height / 2.f, eye));
    return camera.get();
}

const Camera* Camera::getVisitingCamera() { return g_visitingCamera; }

void Camera::renderScene(Scene* scene, Renderer* renderer)
{
    if (!scene)
        return;
    if (renderer)
        renderer->beginFrame();
    {
        // The default camera shows design points as they are: no view transform.
        VisitingScope visiting(getDefaultCamera());
        scene->visit(renderer, Mat4::identity(), 0);
    }
    // The pass list is copied after the default pass, because visiting the scene can make cameras
    // enter or leave and so alter the running list. Cameras flagged DEFAULT get no pass of their
    // own.
    std::vector<Camera*> others;
    for (Camera* camera : runningCameras())
        if (camera->getScene() == scene && camera->getCameraFlag() != CameraFlag::DEFAULT)
            others.push_back(camera);
    // The sort must be stable: cameras of equal depth keep the order in which they entered.
    std::stable_sort(others.begin(), others.end(),
                     [](const Camera* a, const Camera* b) { return a->getDepth() < b->getDepth(); });
    for (Camera* camera : others) {
        // Keeps this camera alive through its own pass, even if a visited node removes it from the
        // scene; the visiting pointer refers to it until the scope ends.
        RefPtr<Camera> hold(camera);
        VisitingScope visiting(camera);
        if (renderer)
            renderer->pushViewTransform(camera->getWorldToScreenTransform());
        scene->visit(renderer, Mat4::identity(), 0);
        if (renderer)
            renderer->popViewTransform();
    }
    if (renderer)
        renderer->endFrame();
}

// Covers a camera that is destroyed while still listed, which would otherwise leave a dangling
// pointer there.
Camera::~Camera() { forgetCamera(this); }

bool Camera::initPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane)
{
    _type = Type::PERSPECTIVE;
    _fieldOfView = fieldOfView;
    _aspectRatio = aspectRatio;
    _nearPlane = nearPlane;
    _farPlane = farPlane;
    _projection = Mat4::perspective(fieldOfView, aspectRatio, nearPlane, farPlane);
    return true;
}

bool Camera::initOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane)
{
    _type = Type::ORTHOGRAPHIC;
    _zoomX = zoomX;
    _zoomY = zoomY;
    _nearPlane = nearPlane;
    _farPlane = farPlane;
    // A zoomY of 0 would divide by zero, so the ratio falls back to 1.
    _aspectRatio = zoomY != 0.f ? zoomX / zoomY : 1.f;
    // Orthographic cameras look from their position at the area to their upper right,
    // like a 2D view whose lower-left corner is the camera's position.
    _projection = Mat4::orthographic(zoomX, zoomY, nearPlane, farPlane) * Mat4::translation({-zoomX / 2.f, -zoomY / 2.f, 0.f});
    return true;
}

Size Camera::viewportSize() const { return visibleSize(); }

Mat4 Camera::getViewMatrix() const { return getNodeToWorldTransform().inverted(); }

Mat4 Camera::getViewProjectionMatrix() const { return _projection * getViewMatrix(); }

Mat4 Camera::getWorldToScreenTransform() const
{
    Size size = viewportSize();
    // The scale acts first, then the shift. For a width of 960, x = -1 becomes -480 and then 0,
    // while x = 1 becomes 480 and then 960.
    Mat4 toScreen = Mat4::translation({size.width / 2.f, size.height / 2.f, 0.f})
                    * Mat4::scale({size.width / 2.f, size.height / 2.f, 1.f});
    return toScreen * getViewProjectionMatrix();
}

Vec2 Camera::projectGL(const Vec3& worldPoint) const
{
    Vec3 p = getWorldToScreenTransform().transformPoint(worldPoint);
    return Vec2(p.x, p.y);
}

Vec2 Camera::project(const Vec3& worldPoint) const
{
    Vec2 gl = projectGL(worldPoint);
    // Flips the y axis: with a height of 640, a point 600 above the bottom is 40 below the top.
    return Vec2(gl.x, viewportSize().height - gl.y);
}

bool Camera::isVisibleInFrustum(const Vec3& boxMin, const Vec3& boxMax) const
{
    Mat4 viewProjection = getViewProjectionMatrix();
    // The bounds start inside out, so the first usable corner sets all four of them.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    bool anyInFront = false;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose min or max for x, y and z. For i = 5 the corner is max x,
        // min y, max z.
        Vec4 corner((i & 1) ? boxMax.x : boxMin.x, (i & 2) ? boxMax.y : boxMin.y, (i & 4) ? boxMax.z : boxMin.z, 1.f);
        Vec4 clip = viewProjection.transformVec4(corner);
        // A corner at or behind the eye has no usable projection: dividing by a w near 0 explodes,
        // and by a negative one mirrors the point.
        if (clip.w <= 1e-6f)
            continue;
        anyInFront = true;
        minX = std::min(minX, clip.x / clip.w);
        maxX = std::max(maxX, clip.x / clip.w);
        minY = std::min(minY, clip.y / clip.w);
        maxY = std::max(maxY, clip.y / clip.w);
    }
    return anyInFront && maxX >= -1.f && minX <= 1.f && maxY >= -1.f && minY <= 1.f;
}

void Camera::onEnter()
{
    Node::onEnter();
    // Removing the camera first means it is never listed twice, and entering again moves it to the
    // end of the arrival order.
    forgetCamera(this);
    runningCameras().push_back(this);
}

void Camera::onExit()
{
    forgetCamera(this);
    Node::onExit();
}

} // namespace engine
