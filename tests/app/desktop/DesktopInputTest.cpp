/*
 * Feeds hand-made SDL events to the desktop input adapter and checks what comes out on the engine
 * side. Touch and key listeners on a node of the running scene write text lines to a shared log,
 * while a small application object counts background and foreground calls. The tests pass events
 * to handle, step the director one frame, then compare the log as a whole, which checks order as
 * well as content.
 */
#include "app/desktop/DesktopInput.h"

#include "engine/base/Application.h"
#include "engine/base/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

#include "tests/support/EngineTest.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class CountingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    int background = 0;
    int foreground = 0;
};

SDL_Event mouse(Uint32 type, int x, int y)
{
    // SDL_Event is a union, so the helper zeroes it and then fills the member that belongs to the
    // type: motion for a move, button for a press or release.
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}

SDL_Event window(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

class DesktopInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Frame and design resolution are both 480 x 854, so the scale is 1 and logged positions
        // differ from mouse positions just by the direction of y.
        view = GLView::createWithRect("test", Rect(0.f, 0.f, 480.f, 854.f));
        director().setOpenGLView(view);
        view->setDesignResolutionSize(480.f, 854.f, ResolutionPolicy::SHOW_ALL);
        Scene* scene = Scene::create();
        Node* node = Node::create();
        scene->addChild(node);
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](Touch* t, Event*) {
            log.push_back("began " + where(t));
            // Returning true claims the touch. Without it the listener would not be given the
            // later move, end or cancel.
            return true;
        };
        touches->onTouchMoved = [this](Touch* t, Event*) { log.push_back("moved " + where(t)); };
        touches->onTouchEnded = [this](Touch* t, Event*) { log.push_back("ended " + where(t)); };
        touches->onTouchCancelled = [this](Touch* t, Event*) { log.push_back("cancelled " + where(t)); };
        // The listener is tied to the node, which has to be in the running scene to receive
        // events. That is why SetUp ends with runWithScene and one frame.
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, node);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) {
            log.push_back("key " + std::to_string(static_cast<int>(code)));
        };
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, node);
        director().runWithScene(scene);
        director().stepFrame();
    }

    // Formats a touch as id@x,y with the fractions cut off, so expectations can be plain strings.
    static std::string where(Touch* t)
    {
        return std::to_string(t->getID()) + "@" + std::to_string(static_cast<int>(t->getLocation().x)) + ","
            + std::to_string(static_cast<int>(t->getLocation().y));
    }

    GLView* view = nullptr;
    CountingApplication application;
    std::vector<std::string> log;
};

TEST_F(DesktopInputTest, MouseIsTouchZeroInFramePixels)
{
    qen::DesktopInput input(*view, application);
    // The move is handled, as the true result shows, but leaves no log line because no touch has
    // begun.
    EXPECT_TRUE(input.handle(mouse(SDL_MOUSEMOTION, 5, 5))); // no button: nothing
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 54));
    input.handle(mouse(SDL_MOUSEMOTION, 110, 64));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 120, 74));
    director().stepFrame();
    // SDL counts y from the top and the engine from the bottom: 854 - 54 = 800, 854 - 64 = 790 and
    // 854 - 74 = 780.
    EXPECT_EQ(log, (std::vector<std::string>{"began 0@100,800", "moved 0@110,790", "ended 0@120,780"}));

    log.clear();
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    // Losing the focus with the button still down cancels the touch at its last position, y = 854
    // - 10 = 844, so it does not stay open.
    input.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    director().stepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"began 0@10,844", "cancelled 0@10,844"}));
}

TEST_F(DesktopInputTest, EscapeIsTheBackKeyAndWindowEventsReachTheApplication)
{
    qen::DesktopInput input(*view, application);
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    input.handle(key(SDL_KEYDOWN, SDLK_a));
    director().stepFrame();
    // One line for three events: the escape press is logged, its release has no callback here, and
    // the letter key yields nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"key 6"}));

    input.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    input.handle(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(application.background, 1);
    EXPECT_EQ(application.foreground, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A false result is how handle reports the quit request. The mouse move in the other test
    // returned true.
    EXPECT_FALSE(input.handle(quit));
}

} // namespace
