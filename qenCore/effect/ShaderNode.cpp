/*
 * Creates sprites that carry their own fragment shader and optional callbacks. The create
 * overloads differ in how the sprite gets its texture, then meet in finish, which stores the
 * shader name and setup function and applies them through ShaderManager. Later changes to either
 * take effect when initGLProgram is called again.
 */
#include "qenCore/effect/ShaderNode.h"

#include "engine/2d/NodeFactory.h"
#include "engine/renderer/TextureCache.h"
#include "qenCore/effect/ShaderManager.h"

ShaderNode* ShaderNode::create(const std::string& imageFile, const std::string& fragmentFile, SetupFunction setup)
{
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(imageFile);
    return texture ? create(texture, fragmentFile, std::move(setup)) : nullptr;
}

ShaderNode* ShaderNode::create(const std::string& fragmentFile, SetupFunction setup)
{
    ShaderNode* node = engine::autoreleasedIfInitialised(new ShaderNode(), [](ShaderNode* n) { return n->init(); });
    return finish(node, fragmentFile, std::move(setup));
}

ShaderNode* ShaderNode::create(engine::Texture2D* texture, const engine::Rect& rect, const std::string& fragmentFile,
                               SetupFunction setup)
{
    if (!texture) return nullptr;
    ShaderNode* node = engine::autoreleasedIfInitialised(
        new ShaderNode(), [&](ShaderNode* n) { return n->initWithTexture(texture, rect, false); });
    return finish(node, fragmentFile, std::move(setup));
}

ShaderNode* ShaderNode::create(engine::Texture2D* texture, const std::string& fragmentFile, SetupFunction setup)
{
    if (!texture) return nullptr;
    return create(texture, engine::Rect(engine::Vec2(), texture->getContentSize()), fragmentFile, std::move(setup));
}

ShaderNode* ShaderNode::finish(ShaderNode* node, const std::string& fragmentFile, SetupFunction setup)
{
    if (!node) return nullptr;
    // Both fields must be set before initGLProgram, which reads them. The node is returned even if
    // the shader could not be applied.
    node->_fragmentFile = fragmentFile;
    node->_setup = std::move(setup);
    node->initGLProgram();
    return node;
}

void ShaderNode::setGLFunc(FrameFunction function)
{
    _frame = std::move(function);
    // Updates are scheduled just while there is a function to call, so a node without one costs
    // nothing per frame.
    if (_frame) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void ShaderNode::initGLProgram()
{
    // The setup runs after the program is in place, so the uniforms it sets belong to the new
    // shader.
    if (ShaderManager::getInstance().initGLProgram(this, _fragmentFile) && _setup) _setup(this);
}

void ShaderNode::update(float)
{
    if (_frame) _frame(this);
}
