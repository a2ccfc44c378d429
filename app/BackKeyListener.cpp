/*
 * Turns a released back key into a call to the forms' handler and, for the quit variant, possibly
 * a quit request to the shell. The shell is a file-wide pointer read at each request, so a
 * replacement also serves listeners added earlier.
 */
#include "app/BackKeyListener.h"

#include "engine/base/Director.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Node.h"
#include "platform/JavaBridge.h"
#include "ui/forms/CommonTools.h"

namespace qen {

namespace {

// Not owned: nothing here deletes it, so whoever installs a bridge keeps it alive while it is set.
IShellBridge* g_shellBridge = nullptr;

} // namespace

void BackKeyListener::setShellBridge(IShellBridge* bridge)
{
    g_shellBridge = bridge;
}

IShellBridge& BackKeyListener::shellBridge()
{
    return g_shellBridge ? *g_shellBridge : static_cast<IShellBridge&>(JavaBridge::getInstance());
}

void BackKeyListener::onBackReleased(Variant variant)
{
    // Runs for both variants, so the forms get the key even where quitting is ruled out.
    const bool consumed = CommonTools::getInstance().funcForBack();
    if (variant == Variant::Quit && !consumed) {
        shellBridge().onQuit();
    }
}

void BackKeyListener::addTo(engine::Node* scene, Variant variant)
{
    engine::EventListenerKeyboard* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [variant](engine::EventKeyboard::KeyCode key, engine::Event*) {
        if (key == engine::EventKeyboard::KeyCode::KEY_BACK) {
            onBackReleased(variant);
        }
    };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
}

} // namespace qen
