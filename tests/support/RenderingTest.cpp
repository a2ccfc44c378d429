/*
 * Sets up a scene that the director draws with the pixel renderer, and reads the frame back in
 * design coordinates. SetUp replaces process-wide state (FileUtils, the caches, the view and the
 * renderer) and TearDown clears the caches and FileUtils again, so tests don't share resources.
 * Tests add files, change the scene, step a frame and then compare pixels with a tolerance.
 */
#include "tests/support/RenderingTest.h"

#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/TextureCache.h"

#include <cmath>
#include <cstdlib>

namespace testsupport {

using namespace engine;

namespace {
void dropCaches()
{
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    GLProgramState::clearSharedStates();
    GLProgramCache::destroyInstance();
}
} // namespace

void RenderingTest::SetUp()
{
    EngineTest::SetUp();
    // The old instance goes first, so its paths don't outlive it; the new one reads from this
    // test's own folders.
    FileUtils::destroyInstance();
    FileUtils::getInstance()->setResourceRoot(resources.path());
    FileUtils::getInstance()->setWritablePath(writable.path());
    dropCaches();
    // The scene is still null here, so useView skips the resize; the scene is created once the
    // view is in place.
    useView(100, 100, 100, 100);
    director().setRenderer(&renderer);
    scene = Scene::create();
    director().runWithScene(scene);
    director().stepFrame();
}

void RenderingTest::TearDown()
{
    // The base fixture is torn down before the caches and FileUtils it ran on are destroyed.
    EngineTest::TearDown();
    dropCaches();
    FileUtils::destroyInstance();
}

// Can be called again in mid-test: the renderer is refitted to the new view and a running scene
// takes the new visible size.
void RenderingTest::useView(float frameWidth, float frameHeight, float designWidth, float designHeight)
{
    GLView* view = GLView::createWithRect("test", Rect(0, 0, frameWidth, frameHeight));
    view->setDesignResolutionSize(designWidth, designHeight, ResolutionPolicy::EXACT_FIT);
    director().setOpenGLView(view);
    renderer.configureForView(*view);
    if (scene)
        scene->setContentSize(director().getVisibleSize());
}

void RenderingTest::drawFrame() { director().stepFrame(); }

Color4B RenderingTest::pixelAt(float x, float y) const
{
    const TargetMapping& m = renderer.getFrameMapping();
    // Floor rather than a plain cast, so a point just left of the frame gives -1 and not column 0.
    // With scale 2, no offset and a frame 200 high, (10.5, 20) reads column 21, row 199 - 40 =
    // 159.
    int px = static_cast<int>(std::floor(x * m.scaleX + m.offsetX));
    int py = renderer.getFrameHeight() - 1 - static_cast<int>(std::floor(y * m.scaleY + m.offsetY));
    return renderer.getFrame()->getPixel(px, py);
}

std::string RenderingTest::addResource(const std::string& name, const std::string& bytes) const
{
    resources.writeFile(name, bytes);
    return name;
}

::testing::AssertionResult colorNear(const Color4B& actual, const Color4B& expected, int tolerance)
{
    // The difference is taken in int, so a darker actual component gives a negative number instead
    // of wrapping round.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                             << ", " << int(actual.a) << ") is not near (" << int(expected.r) << ", "
                                             << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a)
                                             << ")";
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
