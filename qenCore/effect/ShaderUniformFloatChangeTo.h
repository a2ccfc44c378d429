#pragma once

#include "engine/action/ActionInterval.h"

#include <string>

// Animates a float uniform of the target's shader from one value to another over the duration:
// value = from + (to - from) x progress (the end value at once for a duration of 0).
// The state written is the target's own or, for a framework control, its display node's;
// nothing happens when there is none.
class ShaderUniformFloatChangeTo : public engine::ActionInterval {
public:
    static ShaderUniformFloatChangeTo* create(float duration, float from, float to, const std::string& uniformName);

    void update(float progress) override;
    ShaderUniformFloatChangeTo* clone() const override;
    // From `to` back to `from`.
    ShaderUniformFloatChangeTo* reverse() const override;

    float getCurrentValue() const { return _current; }
    const std::string& getUniformName() const { return _uniformName; }

protected:
    ShaderUniformFloatChangeTo(float duration, float from, float to, std::string uniformName);

private:
    float _from;
    float _to;
    float _current;
    std::string _uniformName;
};
