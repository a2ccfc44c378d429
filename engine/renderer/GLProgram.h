#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

// A shader program: its vertex and fragment sources and the uniforms they declare.
// Nothing is compiled; the pixel renderer reproduces only the built-in programs' effect
// on pixels (see PixelRenderer), other programs are carried for their program states.
class GLProgram : public Ref {
public:
    // Keys of the built-in programs in the program cache.
    static constexpr const char* POSITION_TEXTURE_COLOR = "position-texture-colour";
    static constexpr const char* POSITION_TEXTURE_COLOR_NO_MVP = "position-texture-colour-no-mvp";
    static constexpr const char* POSITION_TEXTURE = "position-texture";

    // Null when a source is null or empty.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    // Sources read through FileUtils; null when a file is missing or empty.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);
    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }
    // Names of the uniforms the sources declare ("uniform <type> <name>;"), in order of
    // first appearance.
    const std::vector<std::string>& getUniformNames() const { return _uniformNames; }
    // Position of a declared uniform in getUniformNames, or -1.
    int getUniformLocation(const std::string& name) const;

    // Whether the program draws the texel without the vertex colour (position-texture).
    bool ignoresVertexColor() const { return _ignoresVertexColor; }
    void setIgnoresVertexColor(bool ignores) { _ignoresVertexColor = ignores; }

    // Kept for callers written against a graphics library; they always succeed.
    bool link() { return true; }
    void use() {}
    void updateUniforms() {}

private:
    GLProgram() = default;
    void collectUniforms(const std::string& source);

    std::string _vertexSource;
    std::string _fragmentSource;
    std::vector<std::string> _uniformNames;
    bool _ignoresVertexColor = false;
};

} // namespace engine
