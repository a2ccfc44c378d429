#pragma once

#include "engine/base/RefPtr.h"
#include "engine/renderer/GLProgramState.h"
#include "qenCore/base/SingletonT.h"

#include <map>
#include <string>

namespace engine {
class Sprite;
}

// The process-wide cache of shader sources (by file name) and program states (by key), used
// wherever a node gets a fragment shader of the game's own.
//
// Two caching rules: the two-file form shares one program state per (vertex, fragment) pair
// when asked to cache; the one-file form builds a new state each time it builds one, so nodes
// given the same fragment shader keep their own uniform values.
class ShaderManager : public cc::SingletonT<ShaderManager> {
public:
    // The state of the program built from both files (key: vertexFile + fragmentFile): with
    // `cache`, the one stored under the key when there is one, else the program's shared state,
    // stored under the key. Null when the sources are not cached and the fragment file does not
    // exist.
    engine::GLProgramState* getOrCreateWithGLProgram(const std::string& vertexFile, const std::string& fragmentFile,
                                                     bool cache);
    // The standard vertex shader with that fragment shader: with `cache`, the state stored
    // under the fragment file name when there is one; otherwise a new state (stored under the
    // name when `cache` is set). Null when the source is not cached and the file does not exist.
    engine::GLProgramState* getOrCreateWithGLProgram(const std::string& fragmentFile, bool cache);
    // Gives the sprite the program of the standard vertex shader (without model-view-
    // projection) and that fragment shader. False, and the sprite keeps its shader, when the
    // source is neither cached nor readable.
    bool initGLProgram(engine::Sprite* sprite, const std::string& fragmentFile);

    bool checkShaderSourceCached(const std::string& name) const { return _sources.count(name) != 0; }
    // The cached source, or an empty text.
    const std::string& getCachedShaderSource(const std::string& name) const;
    void addShaderSource(const std::string& name, const std::string& source) { _sources[name] = source; }
    bool checkShaderGLProgramStateCached(const std::string& key) const { return _states.count(key) != 0; }
    // The cached state, or null.
    engine::GLProgramState* getCachedGLProgramState(const std::string& key) const;
    // Stores (and retains) a state under the key, replacing an earlier one.
    void addShaderProgramState(const std::string& key, engine::GLProgramState* state);

    // The source of a fragment shader: cached, or read from the file (and then cached).
    // False when it is neither cached nor readable.
    bool loadFragmentSource(const std::string& fragmentFile, std::string& source);

    // Forgets every source and state (tests).
    void clear();

    ShaderManager() = default;

private:
    std::map<std::string, std::string> _sources;
    std::map<std::string, engine::RefPtr<engine::GLProgramState>> _states;
};
