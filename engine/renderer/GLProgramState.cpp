/*
 * Stores uniform values by name for a program, either in a fresh state or in one shared through a
 * map keyed by the program's address. Each setter goes through slot, which finds or adds the entry
 * and marks its type, then fills the matching field. Nothing checks a name against the uniforms
 * the program declares.
 */
#include "engine/renderer/GLProgramState.h"

#include "engine/renderer/GLProgramCache.h"

#include <unordered_map>

namespace engine {

namespace {
// Shared states by program; looked up only, never iterated.
std::unordered_map<const GLProgram*, RefPtr<GLProgramState>>& sharedStates()
{
    static std::unordered_map<const GLProgram*, RefPtr<GLProgramState>> states;
    return states;
}
} // namespace

GLProgramState* GLProgramState::create(GLProgram* program)
{
    if (!program)
        return nullptr;
    auto* state = new GLProgramState();
    state->_program = program;
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program)
{
    if (!program)
        return nullptr;
    auto& states = sharedStates();
    auto it = states.find(program);
    if (it != states.end())
        return it->second.get();
    auto* state = new GLProgramState();
    state->_program = program;
    // The map takes over the reference that new created, so unlike create there is no autorelease.
    states[program] = adoptRef(state);
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& key)
{
    // An unknown key becomes a null program, which the callee answers with null.
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(key));
}

// Drops only the map's references; a state retained elsewhere lives on, but the next request for
// its program builds a new one without values.
void GLProgramState::clearSharedStates() { sharedStates().clear(); }

// Setting "u" to int 3 and then to float 0.5 leaves one entry of type Float, with intValue still
// 3, so readers must choose the field by type. The returned reference is good only until another
// name is added, since the vector may move.
GLProgramState::Uniform& GLProgramState::slot(const std::string& name, Uniform::Type type)
{
    for (Uniform& u : _uniforms) {
        if (u.name == name) {
            u.type = type;
            return u;
        }
    }
    _uniforms.emplace_back();
    _uniforms.back().name = name;
    _uniforms.back().type = type;
    return _uniforms.back();
}

void GLProgramState::setUniformInt(const std::string& name, int value) { slot(name, Uniform::Type::Int).intValue = value; }

void GLProgramState::setUniformFloat(const std::string& name, float value)
{
    slot(name, Uniform::Type::Float).floatValue = value;
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value)
{
    // Unused components are written as zero, so nothing from an earlier Vec4 under this name
    // remains.
    slot(name, Uniform::Type::Vec2).vector = Vec4(value.x, value.y, 0.f, 0.f);
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value)
{
    slot(name, Uniform::Type::Vec3).vector = Vec4(value.x, value.y, value.z, 0.f);
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) { slot(name, Uniform::Type::Vec4).vector = value; }

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value) { slot(name, Uniform::Type::Mat4).matrix = value; }

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture)
{
    slot(name, Uniform::Type::Texture).texture = texture;
}

// The pointer leads into the vector, so adding another name may invalidate it.
const GLProgramState::Uniform* GLProgramState::getUniform(const std::string& name) const
{
    for (const Uniform& u : _uniforms)
        if (u.name == name)
            return &u;
    return nullptr;
}

GLProgramState* GLProgramState::clone() const
{
    auto* state = new GLProgramState();
    state->_program = _program;
    // Values are copied, so later sets on either state do not affect the other, though textures
    // are shared by reference. The clone is not entered in the shared map.
    state->_uniforms = _uniforms;
    state->autorelease();
    return state;
}

} // namespace engine
