#pragma once

#include "engine/2d/Sprite.h"

#include <functional>
#include <string>

// A sprite drawn with a fragment shader of the game's own (read from a file, through the shader
// manager's source cache) over the standard vertex shader. The setup function runs once after
// the shader is applied (to set uniforms); the per-frame function, when set, is called with the
// node every frame.
class ShaderNode : public engine::Sprite {
public:
    using SetupFunction = std::function<void(engine::Sprite*)>;
    using FrameFunction = std::function<void(ShaderNode*)>;

    // Each returns null when the sprite cannot be created (missing image or texture).
    static ShaderNode* create(const std::string& imageFile, const std::string& fragmentFile, SetupFunction setup);
    // A sprite without a texture.
    static ShaderNode* create(const std::string& fragmentFile, SetupFunction setup);
    static ShaderNode* create(engine::Texture2D* texture, const engine::Rect& rect, const std::string& fragmentFile,
                              SetupFunction setup);
    static ShaderNode* create(engine::Texture2D* texture, const std::string& fragmentFile, SetupFunction setup);

    void setFshFileName(const std::string& name) { _fragmentFile = name; }
    const std::string& getFshFileName() const { return _fragmentFile; }
    void setSetupFunction(SetupFunction setup) { _setup = std::move(setup); }
    // The per-frame function (an empty one stops the calls).
    void setGLFunc(FrameFunction function);
    // Applies the shader (the program's shared state) and runs the setup function. When the
    // fragment file cannot be read the node keeps its shader and the setup does not run.
    void initGLProgram();

    void update(float dt) override;

protected:
    ShaderNode() = default;

private:
    // Finishes a sprite initialised by the caller: stores the shader and applies it.
    static ShaderNode* finish(ShaderNode* node, const std::string& fragmentFile, SetupFunction setup);

    std::string _fragmentFile;
    SetupFunction _setup;
    FrameFunction _frame;
};
