#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class EventDispatcher;
class GLView;

// Touches and keys waiting for the next frame's input step. The view (and tests) queue raw
// input; the director dispatches everything queued, in arrival order, once per frame.
// Touch positions are frame pixels (origin top-left) and are converted through the view's
// design-resolution policy when dispatched; with no view, frame pixels are taken as GL
// points unchanged. Main thread only: other threads post through the main-thread queue.
class InputQueue {
public:
    enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

    struct RawTouch {
        intptr_t id = 0;
        float x = 0.f;
        float y = 0.f;
    };

    void queueTouches(TouchPhase phase, std::vector<RawTouch> touches);
    void queueKey(EventKeyboard::KeyCode keyCode, bool pressed);

    // --- Helpers for tests, in GL (design) points -------------------------------------------
    void injectTouchBegan(const Vec2& glPoint, intptr_t id = 0);
    void injectTouchMoved(const Vec2& glPoint, intptr_t id = 0);
    void injectTouchEnded(const Vec2& glPoint, intptr_t id = 0);
    void injectTouchCancelled(const Vec2& glPoint, intptr_t id = 0);
    // Touch down and up at the same point, both dispatched in the next frame.
    void injectTap(const Vec2& glPoint, intptr_t id = 0);
    // Press and release.
    void injectKey(EventKeyboard::KeyCode keyCode);

    // Dispatches everything queued before the call; input queued meanwhile waits.
    void dispatchPending(EventDispatcher& dispatcher, const GLView* view);
    std::size_t pendingCount() const { return _pending.size(); }
    // Forgets queued input and the touches in progress.
    void clear();
    // Touches currently down.
    std::size_t activeTouchCount() const { return _activeTouches.size(); }

private:
    struct Item {
        bool isKey = false;
        TouchPhase phase = TouchPhase::BEGAN;
        std::vector<RawTouch> touches;
        EventKeyboard::KeyCode keyCode = EventKeyboard::KeyCode::KEY_NONE;
        bool pressed = false;
    };

    void injectTouch(TouchPhase phase, const Vec2& glPoint, intptr_t id);
    void dispatchTouches(EventDispatcher& dispatcher, const GLView* view, const Item& item);

    std::vector<Item> _pending;
    // Touches down, looked up by id (never iterated).
    std::unordered_map<intptr_t, RefPtr<Touch>> _activeTouches;
};

} // namespace engine
