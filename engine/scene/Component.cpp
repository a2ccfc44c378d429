/*
 * Creates components already handed to autorelease; a caller keeping one must retain it.
 */
#include "engine/scene/Component.h"

namespace engine {

Component* Component::create()
{
    auto* component = new Component();
    component->autorelease();
    return component;
}

} // namespace engine
