#pragma once

#include <cstdint>

union SDL_Event;

namespace engine {
class Application;
class GLView;
} // namespace engine

namespace qen {

// Feeds the window's events to the game: the left mouse button as touch 0 (in frame pixels,
// through the view's touch handlers), Escape as the back key (key code 6) through the input
// queue, and minimising and restoring the window to the application as going to the
// background and coming back. A lost focus cancels a touch in progress.
class DesktopInput {
public:
    DesktopInput(engine::GLView& view, engine::Application& application) : _view(view), _application(application) {}

    // False when the window asks to close.
    bool handle(const SDL_Event& event);

private:
    using TouchHandler = void (engine::GLView::*)(int, const intptr_t*, const float*, const float*);

    void touch(TouchHandler handler, int x, int y);

    engine::GLView& _view;
    engine::Application& _application;
    bool _pressed = false;
    int _lastX = 0;
    int _lastY = 0;
};

} // namespace qen
