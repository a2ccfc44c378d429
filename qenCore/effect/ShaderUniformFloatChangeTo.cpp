/*
 * Each update computes the value for the current progress, stores it and writes it to the program
 * state looked up for the target at that moment. The stored value advances even when the lookup
 * finds no state.
 */
#include "qenCore/effect/ShaderUniformFloatChangeTo.h"

#include "engine/renderer/GLProgramState.h"
#include "qenCore/effect/ShaderUniformTarget.h"

ShaderUniformFloatChangeTo* ShaderUniformFloatChangeTo::create(float duration, float from, float to,
                                                               const std::string& uniformName)
{
    return engine::autoreleased(new ShaderUniformFloatChangeTo(duration, from, to, uniformName));
}

ShaderUniformFloatChangeTo::ShaderUniformFloatChangeTo(float duration, float from, float to, std::string uniformName)
    : ActionInterval(duration), _from(from), _to(to), _current(from), _uniformName(std::move(uniformName))
{
}

void ShaderUniformFloatChangeTo::update(float progress)
{
    // From 2 to 6 at progress 0.25, the value is 2 + 4 x 0.25 = 3.
    _current = _from + (_to - _from) * progress;
    if (engine::GLProgramState* state = getShaderUniformTargetState(_target)) {
        state->setUniformFloat(_uniformName, _current);
    }
}

// The copy starts again at _from, whatever value this action has reached.
ShaderUniformFloatChangeTo* ShaderUniformFloatChangeTo::clone() const
{
    return copyTagTo(create(_duration, _from, _to, _uniformName));
}

ShaderUniformFloatChangeTo* ShaderUniformFloatChangeTo::reverse() const
{
    return create(_duration, _to, _from, _uniformName);
}
