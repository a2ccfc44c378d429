#pragma once

#include "engine/action/ActionInstant.h"
#include "engine/math/Vec3.h"

#include <string>

// Sets a four-component uniform of the target's shader in one step (the target's own state or,
// for a framework control, its display node's; nothing when there is none).
class ShaderUniformVec4Change : public engine::ActionInstant {
public:
    static ShaderUniformVec4Change* create(const std::string& uniformName, const engine::Vec4& value);

    void update(float progress) override;
    ShaderUniformVec4Change* clone() const override;
    // An equal action.
    ShaderUniformVec4Change* reverse() const override;

    const engine::Vec4& getValue() const { return _value; }
    const std::string& getUniformName() const { return _uniformName; }

protected:
    ShaderUniformVec4Change(std::string uniformName, const engine::Vec4& value);

private:
    std::string _uniformName;
    engine::Vec4 _value;
};
