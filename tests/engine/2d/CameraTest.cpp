/*
 * Checks the cameras by projecting points, by recording draw order and by reading drawn pixels.
 * Nodes carry a mask of camera flags and are drawn once for each camera whose flag is in it. The
 * scene is 100 x 100 points, and an eye at the default distance maps the plane z = 0 onto the
 * screen at scale 1, so scene and screen coordinates can be compared directly.
 */
#include "engine/2d/Camera.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/NullRenderer.h"

#include "tests/support/PictureWriter.h"
#include "tests/support/RenderingTest.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::RenderingTest {
protected:
    // A user camera placed like the default one, with flag USER1.
    Camera* userCamera()
    {
        Camera* camera = Camera::createPerspective(60.f, 1.f, 1.f, 1000.f);
        camera->setPosition3D(Vec3(50, 50, Camera::defaultEyeDistance(100)));
        camera->setCameraFlag(CameraFlag::USER1);
        return camera;
    }
};

} // namespace

TEST_F(CameraTest, DefaultCameraShowsTheVisibleArea)
{
    Camera* camera = Camera::getDefaultCamera();
    EXPECT_EQ(camera->getCameraFlag(), CameraFlag::DEFAULT);
    Vec2 centre = camera->projectGL(Vec3(50, 50, 0));
    EXPECT_NEAR(centre.x, 50, 0.01);
    EXPECT_NEAR(centre.y, 50, 0.01);
    Vec2 corner = camera->projectGL(Vec3(100, 0, 0));
    EXPECT_NEAR(corner.x, 100, 0.05);
    EXPECT_NEAR(corner.y, 0, 0.05);
    // project measures y from the top and projectGL from the bottom, so y = 90 becomes 100 - 90 =
    // 10.
    Vec2 topLeftOrigin = camera->project(Vec3(10, 90, 0));
    EXPECT_NEAR(topLeftOrigin.x, 10, 0.05);
    EXPECT_NEAR(topLeftOrigin.y, 10, 0.05);
    // This box straddles the corner at (100, 100). Partial overlap is enough to count as visible.
    EXPECT_TRUE(camera->isVisibleInFrustum(Vec3(90, 90, 0), Vec3(110, 110, 0)));
    EXPECT_FALSE(camera->isVisibleInFrustum(Vec3(120, 10, 0), Vec3(130, 20, 0)));
    EXPECT_FALSE(camera->isVisibleInFrustum(Vec3(40, 40, 500), Vec3(60, 60, 600))); // behind the eye
}

TEST_F(CameraTest, NodesAreDrawnByTheCamerasOfTheirMask)
{
    NullRenderer recorder;
    director().setRenderer(&recorder);
    auto tex = testsupport::textureOf(testsupport::solidImage(2, 2, {255, 255, 255, 255}).get());
    Sprite* plain = Sprite::createWithTexture(tex.get());
    plain->setName("plain");
    Sprite* user = Sprite::createWithTexture(tex.get());
    user->setName("user");
    user->setCameraMask(static_cast<unsigned short>(CameraFlag::USER1));
    Sprite* both = Sprite::createWithTexture(tex.get());
    both->setName("both");
    // Flags are bits, so a mask joins several cameras with a bitwise or.
    both->setCameraMask(static_cast<unsigned short>(CameraFlag::DEFAULT) | static_cast<unsigned short>(CameraFlag::USER1));
    scene->addChild(plain);
    scene->addChild(user);
    scene->addChild(both);
    scene->addChild(userCamera());
    drawFrame();
    // The default camera draws first and skips "user"; the user camera follows and skips "plain".
    // "both" appears in the two passes.
    EXPECT_EQ(recorder.getDrawnNames(), (std::vector<std::string>{"plain", "both", "user", "both"}));
    auto kinds = recorder.getRecords();
    // Records 0 and 1 are the two quads of the default camera. The user camera's pass then opens
    // with its view transform.
    EXPECT_EQ(kinds[2].kind, NullRenderer::Kind::PushViewTransform);
}

TEST_F(CameraTest, AUserCameraMovesWhatItShows)
{
    Camera* camera = userCamera();
    camera->setPosition3D(Vec3(70, 50, Camera::defaultEyeDistance(100))); // looks 20 points further right
    scene->addChild(camera);
    LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    // The layer spans x 65 to 75 and y 45 to 55, centred on the point the camera looks at. Moving
    // the eye 20 points to the right shifts it to x 45 to 55 on the screen.
    layer->setPosition(65, 45);
    layer->setCameraMask(static_cast<unsigned short>(CameraFlag::USER1));
    scene->addChild(layer);
    drawFrame();
    EXPECT_EQ(pixelAt(50, 50), Color4B(255, 0, 0, 255));
    // The layer lacks the default flag, so the default camera must not paint it at its unshifted
    // place.
    EXPECT_EQ(pixelAt(70, 50), Color4B(0, 0, 0, 255));
    Vec2 p = camera->projectGL(Vec3(70, 50, 0));
    EXPECT_NEAR(p.x, 50, 0.05);
}
