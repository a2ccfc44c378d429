/*
 * Builds shader programs from source texts and keeps texts and program states in two maps. Both
 * getOrCreateWithGLProgram forms look for a stored state first when caching is asked for, then get
 * the sources, build a program and wrap it in a state. initGLProgram puts a program straight on a
 * sprite and caches just the fragment text. The forms share the state map, with the joined file
 * names or the fragment name alone as key.
 */
#include "qenCore/effect/ShaderManager.h"

#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"

namespace {

// The vertex source of a built-in program.
std::string builtInVertexSource(const char* key)
{
    engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram(key);
    return program ? program->getVertexSource() : std::string();
}

engine::GLProgram* buildProgram(const std::string& vertexSource, const std::string& fragmentSource)
{
    return engine::GLProgram::createWithByteArrays(vertexSource.c_str(), fragmentSource.c_str());
}

} // namespace

engine::GLProgramState* ShaderManager::getOrCreateWithGLProgram(const std::string& vertexFile,
                                                                const std::string& fragmentFile, bool cache)
{
    const std::string key = vertexFile + fragmentFile;
    if (cache) {
        if (engine::GLProgramState* stored = getCachedGLProgramState(key)) return stored;
    }
    // One missing text is enough to read both files again, which replaces a text already stored
    // under either name.
    if (!checkShaderSourceCached(vertexFile) || !checkShaderSourceCached(fragmentFile)) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (!files->isFileExist(fragmentFile)) return nullptr;
        addShaderSource(vertexFile, files->getStringFromFile(vertexFile));
        addShaderSource(fragmentFile, files->getStringFromFile(fragmentFile));
    }
    engine::GLProgram* program = buildProgram(getCachedShaderSource(vertexFile), getCachedShaderSource(fragmentFile));
    engine::GLProgramState* state = engine::GLProgramState::getOrCreateWithGLProgram(program);
    // A null state is not stored, so a later call tries to build it again.
    if (state && cache) addShaderProgramState(key, state);
    return state;
}

engine::GLProgramState* ShaderManager::getOrCreateWithGLProgram(const std::string& fragmentFile, bool cache)
{
    if (cache) {
        // Callers that pass cache get this same state and so share its uniform values; a node that
        // needs its own must pass false.
        if (engine::GLProgramState* stored = getCachedGLProgramState(fragmentFile)) return stored;
    }
    std::string source;
    if (!loadFragmentSource(fragmentFile, source)) return nullptr;
    engine::GLProgram* program = buildProgram(builtInVertexSource(engine::GLProgram::POSITION_TEXTURE_COLOR), source);
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    if (state && cache) addShaderProgramState(fragmentFile, state);
    return state;
}

bool ShaderManager::initGLProgram(engine::Sprite* sprite, const std::string& fragmentFile)
{
    std::string source;
    // The sprite is tested first, so a null one causes no file access.
    if (!sprite || !loadFragmentSource(fragmentFile, source)) return false;
    engine::GLProgram* program =
        buildProgram(builtInVertexSource(engine::GLProgram::POSITION_TEXTURE_COLOR_NO_MVP), source);
    if (!program) return false;
    sprite->setGLProgram(program);
    return true;
}

bool ShaderManager::loadFragmentSource(const std::string& fragmentFile, std::string& source)
{
    if (checkShaderSourceCached(fragmentFile)) {
        source = getCachedShaderSource(fragmentFile);
        return true;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(fragmentFile)) return false;
    source = files->getStringFromFile(fragmentFile);
    // An empty file counts as unreadable and is not cached, so the next call reads it again.
    if (source.empty()) return false;
    addShaderSource(fragmentFile, source);
    return true;
}

const std::string& ShaderManager::getCachedShaderSource(const std::string& name) const
{
    // Static, so that the returned reference stays valid when the name is not found.
    static const std::string empty;
    auto found = _sources.find(name);
    return found == _sources.end() ? empty : found->second;
}

engine::GLProgramState* ShaderManager::getCachedGLProgramState(const std::string& key) const
{
    auto found = _states.find(key);
    // The map keeps its own reference; a caller that holds the pointer past a replacement or clear
    // must retain it.
    return found == _states.end() ? nullptr : found->second.get();
}

void ShaderManager::addShaderProgramState(const std::string& key, engine::GLProgramState* state)
{
    _states[key] = state;
}

void ShaderManager::clear()
{
    _sources.clear();
    _states.clear();
}
