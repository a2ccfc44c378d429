/*
 * Launches an application, drives its frames either back to back or against the real clock, and
 * can save the last one as a PNG. launch must succeed first: it leaves the director with a view
 * and a pixel renderer of the view's frame size, which both run modes and the screenshot rely on.
 * In window mode each pass handles events, steps the frames that are due and copies the renderer's
 * picture to the screen.
 */
#include "app/desktop/DesktopRunner.h"

#include "app/AppDelegate.h"
#include "app/desktop/DesktopInput.h"
#include "engine/audio/DesktopAudio.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/PixelRenderer.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <fstream>

namespace qen {

DesktopRunner::DesktopRunner(DesktopOptions options) : _options(std::move(options))
{
}

DesktopRunner::~DesktopRunner()
{
    engine::Director& director = engine::Director::getInstance();
    // The director holds a plain pointer to a renderer this object owns, so it is withdrawn before
    // it dangles. A different renderer set since then is left in place.
    if (director.getRenderer() == _renderer.get())
        director.setRenderer(nullptr);
}

int DesktopRunner::run(engine::Application& application)
{
    if (!launch(application))
        return 1;
    const int code = _options.headless() ? runHeadless() : runWindow(application);
    if (code == 0 && !_options.screenshot.empty() && !writeScreenshot())
        return 1;
    engine::Director::getInstance().reset();
    return code;
}

bool DesktopRunner::launch(engine::Application& application)
{
    // The folders are set before launching, so they are already in force for files the application
    // opens while starting.
    if (!_options.resources.empty())
        engine::FileUtils::getInstance()->setResourceRoot(_options.resources);
    if (!_options.writable.empty())
        engine::FileUtils::getInstance()->setWritablePath(_options.writable);

    // Without --size the application makes its own window, as on a platform without a view;
    // with it the program stands in for a device whose view has that frame.
    engine::Director& director = engine::Director::getInstance();
    application.initGLContextAttrs();
    // A view set here makes AppDelegate skip its own window, along with the resolution type it
    // would set for it.
    if (!director.getOpenGLView() && _options.frameSizeGiven) {
        const engine::Rect frame(0.f, 0.f, static_cast<float>(_options.frameWidth),
                                 static_cast<float>(_options.frameHeight));
        director.setOpenGLView(engine::GLView::createWithRect(AppDelegate::kWindowTitle, frame));
    }
    if (!application.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "qen_desktop: the application did not finish launching\n");
        return false;
    }
    engine::GLView* view = director.getOpenGLView();
    if (!view) {
        std::fprintf(stderr, "qen_desktop: the application left no view\n");
        return false;
    }
    const engine::Size frame = view->getFrameSize();
    // Sized only now, since the view may have been made during launching.
    _renderer = std::make_unique<engine::PixelRenderer>(static_cast<int>(frame.width), static_cast<int>(frame.height));
    _renderer->configureForView(*view);
    director.setRenderer(_renderer.get());
    return true;
}

int DesktopRunner::runHeadless()
{
    // headless() holds here, so the count isn't negative and the cast keeps its value.
    engine::Director::getInstance().runFrames(static_cast<unsigned int>(_options.frames));
    return 0;
}

int DesktopRunner::runWindow(engine::Application& application)
{
    engine::Director& director = engine::Director::getInstance();
    engine::GLView* view = director.getOpenGLView();
    const int width = _renderer->getFrameWidth();
    const int height = _renderer->getFrameHeight();

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "qen_desktop: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(view->getViewName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_SHOWN);
    SDL_Renderer* screen = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    // Falls back to software drawing when the first attempt, with vertical sync, gives no
    // renderer.
    if (window && !screen)
        screen = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* texture =
        screen ? SDL_CreateTexture(screen, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height) : nullptr;
    // Each creation is skipped when the one before failed, so a null texture stands for a failure
    // of any of the three.
    if (!texture) {
        std::fprintf(stderr, "qen_desktop: cannot open a window: %s\n", SDL_GetError());
        if (screen)
            SDL_DestroyRenderer(screen);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    // Sound plays in the window only; without an audio device the game runs silent.
    engine::startDesktopAudio();
    DesktopInput input(*view, application);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = director.getAnimationInterval(); // draw the first frame at once
    bool running = true;
    while (running) {
        SDL_Event event;
        // handle comes first in the expression, so events queued after a close request still get
        // through, and running can't turn true again.
        while (SDL_PollEvent(&event))
            running = input.handle(event) && running;

        const Uint64 now = SDL_GetPerformanceCounter();
        pending += static_cast<double>(now - last) / frequency;
        last = now;
        const double interval = director.getAnimationInterval();
        int steps = 0;
        // At 1/60 s a frame, 40 ms pending steps two frames and carries about 6.7 ms over to the
        // next pass.
        while (pending >= interval && steps < kMaxCatchUpFrames) {
            director.stepFrame();
            pending -= interval;
            ++steps;
        }
        // After a 200 ms stall five frames use about 83 ms and the other 117 ms are dropped.
        if (steps == kMaxCatchUpFrames)
            pending = 0.0;
        if (steps > 0) {
            // The frame is premultiplied and opaque where the scene covers it; shown as is.
            const engine::Image* frame = _renderer->getFrame();
            SDL_UpdateTexture(texture, nullptr, frame->getData(), frame->getStride());
            SDL_RenderClear(screen);
            SDL_RenderCopy(screen, texture, nullptr, nullptr);
            SDL_RenderPresent(screen);
        }
        SDL_Delay(1);
    }

    engine::stopDesktopAudio();
    // The texture belongs to the renderer and the renderer to the window, so they are destroyed in
    // that order.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(screen);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

bool DesktopRunner::writeScreenshot() const
{
    // The path comes from the command line (the person running the program), so it is
    // written where it says rather than through the game's file rules.
    const std::vector<unsigned char> png = _renderer->getFrame()->encodePng(true);
    std::ofstream out(_options.screenshot, std::ios::binary | std::ios::trunc);
    // A file that couldn't be opened makes the write fail too, so this test covers both.
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        std::fprintf(stderr, "qen_desktop: cannot write %s\n", _options.screenshot.c_str());
        return false;
    }
    return true;
}

} // namespace qen
