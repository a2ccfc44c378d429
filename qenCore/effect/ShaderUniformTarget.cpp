/*
 * Redirects controls to their display node before asking for the state; a null target returns
 * early, so the control services are not asked about it.
 */
#include "qenCore/effect/ShaderUniformTarget.h"

#include "engine/scene/Node.h"
#include "qenCore/action/GameActionServices.h"

engine::GLProgramState* getShaderUniformTargetState(engine::Node* target)
{
    if (!target) return nullptr;
    cc::GameActionServices& services = cc::GameActionServices::get();
    if (services.isControl(target)) {
        engine::Node* display = services.getDisplayNode(target);
        return display ? display->getGLProgramState() : nullptr;
    }
    return target->getGLProgramState();
}
