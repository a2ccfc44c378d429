// Frame time of the pixel renderer: a 720 × 1280 frame with 500 sprites of 64 × 64 texels
// over a colour layer, a third of them rotated, a third scaled, all with normal blending.
#include "engine/2d/Camera.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Sprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/renderer/PixelRenderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

// Builds a 64 × 64 picture of four bytes per texel: red rises with x, green with y, up to 252.
// Alpha is 0 where x + y is a multiple of 16, as at (3, 13), which makes 256 of the 4096 texels
// fully transparent.
RefPtr<Texture2D> patternTexture()
{
    std::vector<unsigned char> bytes(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            unsigned char* p = bytes.data() + (y * 64 + x) * 4;
            p[0] = static_cast<unsigned char>(x * 4);
            p[1] = static_cast<unsigned char>(y * 4);
            p[2] = 128;
            p[3] = (x + y) % 16 == 0 ? 0 : 255;
        }
    RefPtr<Image> image = adoptRef(new Image());
    image->initWithRawData(bytes.data(), bytes.size(), 64, 64);
    RefPtr<Texture2D> texture = adoptRef(new Texture2D());
    texture->initWithImage(image.get());
    return texture;
}

void BM_PixelRendererFrame(benchmark::State& state)
{
    Director& director = Director::getInstance();
    director.reset();
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 720, 1280));
    // The design size equals the view's size, so one scene unit is one pixel and the view adds no
    // scaling of its own.
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
    director.setOpenGLView(view);
    PixelRenderer renderer(720, 1280);
    renderer.configureForView(*view);

    // This reference keeps the scene alive when the autorelease pool is cleared below. The scene
    // is never run by the director; the loop draws it directly.
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(30, 40, 50, 255)));
    RefPtr<Texture2D> texture = patternTexture();
    const bool smooth = state.range(0) != 0;
    if (!smooth)
        texture->setAliasTexParameters();
    for (int i = 0; i < 500; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        // Fixed steps give the same scattered layout in every run. 37 shares no factor with 720,
        // so all 500 sprites have different x positions.
        sprite->setPosition(static_cast<float>((i * 37) % 720), static_cast<float>((i * 53) % 1280));
        // These indices leave remainder 1 by 3, and 90 is a multiple of 3, so the angle is never
        // 0: it runs from 1 to 88.
        if (i % 3 == 1)
            sprite->setRotation(static_cast<float>(i % 90));
        // Scales go from 0.5 to 2.0 in steps of 0.25. Sprite 2 gets exactly 1.0, sprite 5 gets
        // 1.75.
        if (i % 3 == 2)
            sprite->setScale(0.5f + static_cast<float>(i % 7) * 0.25f);
        scene->addChild(sprite);
    }
    AutoreleasePool::getInstance().clear();

    for (auto _ : state) {
        Camera::renderScene(scene.get(), &renderer);
        benchmark::DoNotOptimize(renderer.getFrame()->getData());
    }
    state.SetLabel(smooth ? "bilinear" : "nearest");
    scene = nullptr;
    director.reset();
}

} // namespace

// Argument 1 keeps the texture's filtering as created, and 0 switches to alias parameters.
BENCHMARK(BM_PixelRendererFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
