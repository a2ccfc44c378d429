#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/Texture2D.h"

#include <string>
#include <vector>

namespace engine {

// A program with values for its uniforms, set by name and kept for inspection (the pixel
// renderer does not run shaders). A program has one shared state (getOrCreateWithGLProgram)
// and any number of fresh ones (create), one per node that needs its own values.
class GLProgramState : public Ref {
public:
    struct Uniform {
        enum class Type { Int, Float, Vec2, Vec3, Vec4, Mat4, Texture };
        std::string name;
        Type type = Type::Float;
        int intValue = 0;
        float floatValue = 0.f;
        Vec4 vector; // Vec2 and Vec3 use the first components
        Mat4 matrix;
        RefPtr<Texture2D> texture;
    };

    // A fresh state of a program; null when the program is null.
    static GLProgramState* create(GLProgram* program);
    // The program's shared state, created on first use; null when the program is null.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // The shared state of a program from the program cache; null when the key is unknown.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& key);
    // Forgets every shared state (tests, renderer rebuild).
    static void clearSharedStates();

    GLProgram* getGLProgram() const { return _program.get(); }
    void setGLProgram(GLProgram* program) { _program = program; }

    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    void setUniformMat4(const std::string& name, const Mat4& value);
    void setUniformTexture(const std::string& name, Texture2D* texture);

    // The value set for a name, or null.
    const Uniform* getUniform(const std::string& name) const;
    // Every value set, in the order the names were first set.
    const std::vector<Uniform>& getUniforms() const { return _uniforms; }
    std::size_t getUniformCount() const { return _uniforms.size(); }

    // A fresh state of the same program with the same values (autoreleased).
    GLProgramState* clone() const;

private:
    GLProgramState() = default;
    Uniform& slot(const std::string& name, Uniform::Type type);

    RefPtr<GLProgram> _program;
    std::vector<Uniform> _uniforms;
};

} // namespace engine
