#pragma once

#include "engine/base/RefPtr.h"
#include "engine/renderer/GLProgram.h"

#include <map>
#include <string>

namespace engine {

// Shader programs by key, with the built-in ones (GLProgram::POSITION_TEXTURE_COLOR,
// POSITION_TEXTURE_COLOR_NO_MVP, POSITION_TEXTURE) always present.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

    // Stores (or replaces) a program under a key; a null program is ignored.
    void addGLProgram(GLProgram* program, const std::string& key);
    // Null when no program has the key.
    GLProgram* getGLProgram(const std::string& key) const;
    // Puts the built-in programs back (after a renderer rebuild).
    void reloadDefaultGLPrograms();
    std::size_t getProgramCount() const { return _programs.size(); }

private:
    GLProgramCache();
    ~GLProgramCache() = default;

    std::map<std::string, RefPtr<GLProgram>> _programs;
};

} // namespace engine
