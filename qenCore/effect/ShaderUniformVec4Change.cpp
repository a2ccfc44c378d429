/*
 * Writes one fixed vector to the state found for the target, and skips the write when the lookup
 * gives null.
 */
#include "qenCore/effect/ShaderUniformVec4Change.h"

#include "engine/renderer/GLProgramState.h"
#include "qenCore/effect/ShaderUniformTarget.h"

ShaderUniformVec4Change* ShaderUniformVec4Change::create(const std::string& uniformName, const engine::Vec4& value)
{
    return engine::autoreleased(new ShaderUniformVec4Change(uniformName, value));
}

ShaderUniformVec4Change::ShaderUniformVec4Change(std::string uniformName, const engine::Vec4& value)
    : _uniformName(std::move(uniformName)), _value(value)
{
}

// The progress is ignored: whatever it is, the full value is written.
void ShaderUniformVec4Change::update(float)
{
    if (engine::GLProgramState* state = getShaderUniformTargetState(_target)) {
        state->setUniformVec4(_uniformName, _value);
    }
}

ShaderUniformVec4Change* ShaderUniformVec4Change::clone() const
{
    return copyTagTo(create(_uniformName, _value));
}

// The uniform's earlier value is not recorded, so there is nothing to go back to.
ShaderUniformVec4Change* ShaderUniformVec4Change::reverse() const
{
    return create(_uniformName, _value);
}
