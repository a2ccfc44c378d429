/*
 * Translates SDL window events into the calls a touch device would make. One flag, _pressed,
 * tracks the left button, so the view gets a begin first, then moves, and one end or cancel to
 * close the touch. The last position is kept for the cancel, because a focus event carries no
 * coordinates.
 */
#include "app/desktop/DesktopInput.h"

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/InputQueue.h"

#include <SDL2/SDL.h>

namespace qen {

bool DesktopInput::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !_pressed) {
            _pressed = true;
            touch(&engine::GLView::handleTouchesBegin, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion with the button up is hover, which a touch has no counterpart for, so it is
        // dropped.
        if (_pressed)
            touch(&engine::GLView::handleTouchesMove, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && _pressed) {
            _pressed = false;
            touch(&engine::GLView::handleTouchesEnd, event.button.x, event.button.y);
        }
        break;
    case SDL_WINDOWEVENT:
        // Clearing the flag here means the later button release sends no end after the cancel.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _pressed) {
            _pressed = false;
            touch(&engine::GLView::handleTouchesCancel, _lastX, _lastY);
        }
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            _application.applicationDidEnterBackground();
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
            _application.applicationWillEnterForeground();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats the down event of a held key; only the first is queued.
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0)
            engine::Director::getInstance().getInputQueue()->queueKey(engine::EventKeyboard::KeyCode::KEY_BACK,
                                                                    event.type == SDL_KEYDOWN);
        break;
    default:
        break;
    }
    return true;
}

void DesktopInput::touch(TouchHandler handler, int x, int y)
{
    _lastX = x;
    _lastY = y;
    // The handler takes a count with pointers to ids and coordinates, so single values serve as
    // arrays of one.
    const intptr_t id = 0;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    (_view.*handler)(1, &id, &fx, &fy);
}

} // namespace qen
