#include "engine/input/InputQueue.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventTouch.h"

namespace engine {

void InputQueue::queueTouches(TouchPhase phase, std::vector<RawTouch> touches)
{
    if (touches.empty())
        return;
    Item item;
    item.phase = phase;
    item.touches = std::move(touches);
    _pending.push_back(std::move(item));
}

void InputQueue::queueKey(EventKeyboard::KeyCode keyCode, bool pressed)
{
    Item item;
    item.isKey = true;
    item.keyCode = keyCode;
    item.pressed = pressed;
    _pending.push_back(std::move(item));
}

void InputQueue::injectTouch(TouchPhase phase, const Vec2& glPoint, intptr_t id)
{
    const GLView* view = Director::getInstance().getOpenGLView();
    Vec2 frame = view ? view->convertGLToFrame(glPoint) : glPoint;
    queueTouches(phase, {RawTouch{id, frame.x, frame.y}});
}

void InputQueue::injectTouchBegan(const Vec2& glPoint, intptr_t id)
{
    injectTouch(TouchPhase::BEGAN, glPoint, id);
}

void InputQueue::injectTouchMoved(const Vec2& glPoint, intptr_t id)
{
    injectTouch(TouchPhase::MOVED, glPoint, id);
}

void InputQueue::injectTouchEnded(const Vec2& glPoint, intptr_t id)
{
    injectTouch(TouchPhase::ENDED, glPoint, id);
}

void InputQueue::injectTouchCancelled(const Vec2& glPoint, intptr_t id)
{
    injectTouch(TouchPhase::CANCELLED, glPoint, id);
}

void InputQueue::injectTap(const Vec2& glPoint, intptr_t id)
{
    injectTouchBegan(glPoint, id);
    injectTouchEnded(glPoint, id);
}

void InputQueue::injectKey(EventKeyboard::KeyCode keyCode)
{
    queueKey(keyCode, true);
    queueKey(keyCode, false);
}

void InputQueue::dispatchTouches(EventDispatcher& dispatcher, const GLView* view, const Item& item)
{
    // Hold every touch of the batch until the dispatch is over, even the ones that end.
    std::vector<RefPtr<Touch>> batch;
    for (const RawTouch& raw : item.touches) {
        Vec2 frame(raw.x, raw.y);
        Vec2 inView = view ? view->convertFrameToView(frame) : frame;
        Vec2 gl = view ? view->convertFrameToGL(frame) : frame;
        auto found = _activeTouches.find(raw.id);
        RefPtr<Touch> touch;
        if (item.phase == TouchPhase::BEGAN) {
            // A new touch-down with an id still in use starts a new touch.
            touch = Touch::create(raw.id);
            _activeTouches[raw.id] = touch;
        } else if (found != _activeTouches.end()) {
            touch = found->second;
            if (item.phase != TouchPhase::MOVED)
                _activeTouches.erase(found);
        } else {
            continue; // moved or ended without a touch-down: nothing to report
        }
        touch->setTouchInfo(inView, gl);
        batch.push_back(touch);
    }
    if (batch.empty())
        return;
    EventTouch event;
    switch (item.phase) {
    case TouchPhase::BEGAN: event.setEventCode(EventTouch::EventCode::BEGAN); break;
    case TouchPhase::MOVED: event.setEventCode(EventTouch::EventCode::MOVED); break;
    case TouchPhase::ENDED: event.setEventCode(EventTouch::EventCode::ENDED); break;
    case TouchPhase::CANCELLED: event.setEventCode(EventTouch::EventCode::CANCELLED); break;
    }
    std::vector<Touch*> touches;
    for (const auto& t : batch)
        touches.push_back(t.get());
    event.setTouches(touches);
    dispatcher.dispatchEvent(&event);
}

void InputQueue::dispatchPending(EventDispatcher& dispatcher, const GLView* view)
{
    std::vector<Item> items;
    items.swap(_pending);
    for (const Item& item : items) {
        if (item.isKey) {
            EventKeyboard event(item.keyCode, item.pressed);
            dispatcher.dispatchEvent(&event);
        } else {
            dispatchTouches(dispatcher, view, item);
        }
    }
}

void InputQueue::clear()
{
    _pending.clear();
    _activeTouches.clear();
}

} // namespace engine
