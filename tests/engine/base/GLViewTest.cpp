/*
 * Checks how a view maps a 720 x 1280 design onto frames of various sizes, and how points and
 * touches travel through that mapping. Each policy yields a scale, a possibly enlarged design size
 * and a centred viewport, and the conversions are built on these. Frame and view coordinates run
 * down from the top, GL coordinates up from the bottom. Touches are converted and queued first,
 * then reach the listeners in the next frame.
 */
#include "engine/base/GLView.h"

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using namespace engine;

namespace {

class GLViewTest : public testsupport::EngineTest {};

GLView* makeView(float frameW, float frameH, ResolutionPolicy policy)
{
    GLView* view = GLView::createWithRect("test", Rect(0, 0, frameW, frameH));
    view->setDesignResolutionSize(720, 1280, policy);
    return view;
}

} // namespace

TEST_F(GLViewTest, PoliciesFitTheDesignToTheFrame)
{
    struct Case {
        const char* what;
        Size frame;
        ResolutionPolicy policy;
        // The size after the policy has been applied, which may differ from the 720 x 1280 passed
        // in.
        Size design;
        float scaleX, scaleY;
        Size visible;
        Vec2 visibleOrigin;
    };
    // The frame is slightly narrower in shape than the design, so w (0.6667) is just below h
    // (0.6672). Show all expects the smaller scale and no border the larger one.
    const float w = 480.f / 720.f, h = 854.f / 1280.f;
    // Fixed height gives 480 / h = 719.44, expected as 720, so the design size is rounded up to
    // whole units. No border keeps that 719.44 as the visible width, leaving an origin of about
    // 0.28 on the left.
    const Case cases[] = {
        {"fixed width widens the height", {480, 854}, ResolutionPolicy::FIXED_WIDTH, {720, 1281}, w, w, {720, 1281}, {}},
        {"fixed height, narrower frame", {480, 854}, ResolutionPolicy::FIXED_HEIGHT, {720, 1280}, h, h, {720, 1280}, {}},
        {"fixed width, tall phone", {1080, 2340}, ResolutionPolicy::FIXED_WIDTH, {720, 1560}, 1.5f, 1.5f, {720, 1560}, {}},
        {"fixed height, tablet", {1536, 2048}, ResolutionPolicy::FIXED_HEIGHT, {960, 1280}, 1.6f, 1.6f, {960, 1280}, {}},
        {"exact fit", {480, 854}, ResolutionPolicy::EXACT_FIT, {720, 1280}, w, h, {720, 1280}, {}},
        {"show all", {480, 854}, ResolutionPolicy::SHOW_ALL, {720, 1280}, w, w, {720, 1280}, {}},
        {"no border", {480, 854}, ResolutionPolicy::NO_BORDER, {720, 1280}, h, h, {480.f / h, 1280},
         {(720 - 480.f / h) / 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GLView* view = makeView(c.frame.width, c.frame.height, c.policy);
        EXPECT_EQ(view->getDesignResolutionSize(), c.design);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY);
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3f);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3f);
        EXPECT_NEAR(view->getVisibleOrigin().x, c.visibleOrigin.x, 1e-3f);
        EXPECT_NEAR(view->getVisibleOrigin().y, c.visibleOrigin.y, 1e-3f);
        // The viewport is the design in frame pixels, centred.
        const Rect& vp = view->getViewPortRect();
        EXPECT_NEAR(vp.size.width, c.design.width * c.scaleX, 1e-2f);
        // The viewport may be larger than the frame: fixed height gives 720 * h = 480.375 pixels
        // for a 480 pixel frame, so its origin lies at about -0.19.
        EXPECT_NEAR(vp.getMidX(), c.frame.width / 2, 1e-2f);
        EXPECT_NEAR(vp.getMidY(), c.frame.height / 2, 1e-2f);
    }
}

TEST_F(GLViewTest, FrameResizeReappliesThePolicy)
{
    GLView* view = makeView(480, 854, ResolutionPolicy::FIXED_WIDTH);
    view->setFrameSize(1080, 2400);
    // The scale becomes 1080 / 720 = 1.5 and the height 2400 / 1.5 = 1600, worked out anew from
    // the requested policy.
    EXPECT_EQ(view->getDesignResolutionSize(), Size(720, 1600));
    EXPECT_EQ(view->getFrameSize(), Size(1080, 2400));
}

TEST_F(GLViewTest, FramePixelsConvertToGLAndBack)
{
    GLView* view = makeView(480, 854, ResolutionPolicy::FIXED_WIDTH);
    struct Case {
        Vec2 frame, view, gl;
    };
    // In the last row, 48 and 85.4 divided by 2/3 give 72 and 128.1, and the flip gives 1281 -
    // 128.1 = 1152.9.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 1281}},
        {{480, 854}, {720, 1281}, {720, 0}},
        {{48, 85.4f}, {72, 128.1f}, {72, 1152.9f}},
    };
    for (const Case& c : cases) {
        Vec2 v = view->convertFrameToView(c.frame);
        Vec2 gl = view->convertFrameToGL(c.frame);
        // Starts from the GL result, so an error in either direction shows up as a failed round
        // trip.
        Vec2 back = view->convertGLToFrame(gl);
        EXPECT_NEAR(v.x, c.view.x, 1e-2f);
        EXPECT_NEAR(v.y, c.view.y, 1e-2f);
        EXPECT_NEAR(gl.x, c.gl.x, 1e-2f);
        EXPECT_NEAR(gl.y, c.gl.y, 1e-2f);
        EXPECT_NEAR(back.x, c.frame.x, 1e-2f);
        EXPECT_NEAR(back.y, c.frame.y, 1e-2f);
    }
    // With a bar (fixed height on a narrower frame) the viewport offset is taken off.
    GLView* barred = makeView(480, 854, ResolutionPolicy::FIXED_HEIGHT);
    // The left edge of the viewport must land on design x 0, and the bottom of the frame on GL y
    // 0.
    Vec2 left = barred->convertFrameToGL(Vec2(barred->getViewPortRect().origin.x, 854));
    EXPECT_NEAR(left.x, 0.f, 1e-3f);
    EXPECT_NEAR(left.y, 0.f, 1e-3f);
}

TEST_F(GLViewTest, RawTouchesReachListenersInTheNextFrameInDesignSpace)
{
    GLView* view = makeView(480, 854, ResolutionPolicy::FIXED_WIDTH);
    director().setOpenGLView(view);
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    director().stepFrame();

    Vec2 began, beganInView, moved, start, delta;
    int ended = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        began = t->getLocation();
        beganInView = t->getLocationInView();
        // Claims the touch, so that its move and end are delivered to this listener as well.
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        moved = t->getLocation();
        start = t->getStartLocation();
        delta = t->getDelta();
    };
    listener->onTouchEnded = [&](Touch*, Event*) { ++ended; };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);

    const intptr_t id = 3;
    float x = 48.f, y = 85.4f;
    // The view takes parallel arrays with a count; the address of a single value serves as an
    // array of one.
    view->handleTouchesBegin(1, &id, &x, &y);
    EXPECT_EQ(began, Vec2()); // queued, not yet dispatched
    director().stepFrame();
    EXPECT_NEAR(began.x, 72.f, 1e-2f);
    EXPECT_NEAR(began.y, 1152.9f, 1e-2f);
    EXPECT_NEAR(beganInView.y, 128.1f, 1e-2f);
    float x2 = 96.f;
    // Move and end are queued together and delivered in this order within one frame.
    view->handleTouchesMove(1, &id, &x2, &y);
    view->handleTouchesEnd(1, &id, &x2, &y);
    view->handleTouchesEnd(0, nullptr, nullptr, nullptr); // nothing to queue
    director().stepFrame();
    EXPECT_NEAR(moved.x, 144.f, 1e-2f);
    EXPECT_NEAR(start.x, 72.f, 1e-2f);
    // Frame x went from 48 to 96, which is 72 to 144 in design units; the start location stays at
    // 72.
    EXPECT_NEAR(delta.x, 72.f, 1e-2f);
    EXPECT_EQ(ended, 1);

    // The test helper taps at a design point through the same conversion.
    director().getInputQueue()->injectTap(Vec2(360, 640));
    // One frame delivers both halves of the tap, so the end counter rises with the begin.
    director().stepFrame();
    EXPECT_NEAR(began.x, 360.f, 1e-2f);
    EXPECT_NEAR(began.y, 640.f, 1e-2f);
    EXPECT_EQ(ended, 2);
}
