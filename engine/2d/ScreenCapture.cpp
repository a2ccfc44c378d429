/*
 * Renders the running scene into an off-screen pixel renderer and can save the result to a file;
 * captureScreen() defers captureRunningScene() to the main-thread queue.
 */
#include "engine/2d/ScreenCapture.h"

#include "engine/2d/Camera.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/PixelRenderer.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace engine {
namespace screen {

RefPtr<Image> captureRunningScene()
{
    Director& director = Director::getInstance();
    Scene* scene = director.getRunningScene();
    if (!scene)
        return nullptr;
    // The 1x1 size is provisional; one of the two branches below replaces it before drawing.
    PixelRenderer renderer(1, 1);
    if (GLView* view = director.getOpenGLView()) {
        renderer.configureForView(*view);
    } else {
        Size size = director.getVisibleSize();
        renderer.setFrameSize(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
    }
    // Pixels that nothing covers keep alpha 0.
    renderer.setClearColor(Color4B(0, 0, 0, 0));
    Camera::renderScene(scene, &renderer);
    return renderer.getFrame();
}

void captureScreen(std::function<void(bool, const std::string&)> callback, const std::string& fileName)
{
    // Captured by value, because the task runs after this function has returned.
    MainThreadQueue::getInstance().post([callback, fileName]() {
        RefPtr<Image> image = captureRunningScene();
        std::string fullPath = FileUtils::getInstance()->writablePathForFilename(fileName);
        // Evaluation stops at the first failure, yet the callback is still called.
        bool written = image && !fullPath.empty() && image->saveToFile(fullPath);
        if (callback)
            callback(written, written ? fullPath : std::string());
    });
}

} // namespace screen
} // namespace engine
