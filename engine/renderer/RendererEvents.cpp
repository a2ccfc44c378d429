/*
 * Reloads the default programs before the event goes out, so listeners that rebuild their own
 * state run after that reload.
 */
#include "engine/renderer/RendererEvents.h"

#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/renderer/GLProgramCache.h"

namespace engine {

void dispatchRendererRecreated()
{
    GLProgramCache::getInstance()->reloadDefaultGLPrograms();
    Director::getInstance().getEventDispatcher()->dispatchCustomEvent(EVENT_RENDERER_RECREATED);
}

} // namespace engine
