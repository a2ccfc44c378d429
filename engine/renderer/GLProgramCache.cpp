/*
 * Keeps one reference-counted program per text key and fills in three built-in programs when the
 * cache is constructed. The shader texts below are handed to GLProgram, which scans them for
 * uniform names. The single instance is made on first request and can be destroyed and made again.
 */
#include "engine/renderer/GLProgramCache.h"

namespace engine {

namespace {

// Returns the pointer by reference so that getInstance and destroyInstance change the same
// variable.
GLProgramCache*& instanceSlot()
{
    static GLProgramCache* instance = nullptr;
    return instance;
}

// Paired with kFragmentTextureColor, this gives u_MVPMatrix location 0 and u_texture location 1.
const char* const kVertexWithMvp = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kVertexWithoutMvp = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_PMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kFragmentTextureColor = R"(varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// Has no colour attribute or varying, matching kFragmentTexture, which outputs the texel alone.
const char* const kVertexTexture = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* const kFragmentTexture = R"(varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

} // namespace

GLProgramCache* GLProgramCache::getInstance()
{
    GLProgramCache*& slot = instanceSlot();
    if (!slot)
        slot = new GLProgramCache();
    return slot;
}

void GLProgramCache::destroyInstance()
{
    GLProgramCache*& slot = instanceSlot();
    delete slot;
    // Without this reset the next getInstance would return a deleted object.
    slot = nullptr;
}

GLProgramCache::GLProgramCache() { reloadDefaultGLPrograms(); }

// Replaces the three entries with new objects and leaves programs under other keys alone. A
// pointer fetched earlier stays valid only if someone else holds a reference.
void GLProgramCache::reloadDefaultGLPrograms()
{
    addGLProgram(GLProgram::createWithByteArrays(kVertexWithMvp, kFragmentTextureColor), GLProgram::POSITION_TEXTURE_COLOR);
    addGLProgram(GLProgram::createWithByteArrays(kVertexWithoutMvp, kFragmentTextureColor),
                 GLProgram::POSITION_TEXTURE_COLOR_NO_MVP);
    GLProgram* texture = GLProgram::createWithByteArrays(kVertexTexture, kFragmentTexture);
    // The flag is set by hand because GLProgram does not work it out from the source.
    texture->setIgnoresVertexColor(true);
    addGLProgram(texture, GLProgram::POSITION_TEXTURE);
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key)
{
    if (program)
        _programs[key] = program;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const
{
    auto it = _programs.find(key);
    // The pointer is borrowed: the cache keeps its own reference.
    return it == _programs.end() ? nullptr : it->second.get();
}

} // namespace engine
