#pragma once

namespace engine {
class GLProgramState;
class Node;
}

// The program state a shader-uniform action writes on its target: the target's own, or, for a
// framework control, that of the control's display node. Null when there is none.
engine::GLProgramState* getShaderUniformTargetState(engine::Node* target);
