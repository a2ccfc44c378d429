/*
 * Holds a shader program as two source texts and the list of uniform names found in them. Both
 * factories end in initWithByteArrays, which stores the texts and passes each to collectUniforms.
 * A uniform's location is its index in that list, so the order of scanning decides the numbers.
 * Nothing here talks to a graphics driver.
 */
#include "engine/renderer/GLProgram.h"

#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cctype>

namespace engine {

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource)
{
    auto* program = new GLProgram();
    if (!program->initWithByteArrays(vertexSource, fragmentSource)) {
        delete program;
        return nullptr;
    }
    // Released to the pool only after init succeeds; a failed program is deleted directly because
    // nothing else refers to it yet. Callers that keep the result must retain it.
    program->autorelease();
    return program;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile)
{
    auto* program = new GLProgram();
    if (!program->initWithFilenames(vertexFile, fragmentFile)) {
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource)
{
    // Tested before any member changes, so a failed second init leaves the earlier sources and
    // names in place.
    if (!vertexSource || !fragmentSource || !*vertexSource || !*fragmentSource)
        return false;
    _vertexSource = vertexSource;
    _fragmentSource = fragmentSource;
    _uniformNames.clear();
    // The vertex source goes first, so its uniforms take the lowest locations.
    collectUniforms(_vertexSource);
    collectUniforms(_fragmentSource);
    return true;
}

bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile)
{
    FileUtils* files = FileUtils::getInstance();
    std::string vertex = files->getStringFromFile(vertexFile);
    std::string fragment = files->getStringFromFile(fragmentFile);
    // An empty text from either file is refused by the check in initWithByteArrays.
    return initWithByteArrays(vertex.c_str(), fragment.c_str());
}

int GLProgram::getUniformLocation(const std::string& name) const
{
    auto it = std::find(_uniformNames.begin(), _uniformNames.end(), name);
    return it == _uniformNames.end() ? -1 : static_cast<int>(it - _uniformNames.begin());
}

// Reads declarations "uniform [precision] type name[, name...];" word by word.
void GLProgram::collectUniforms(const std::string& source)
{
    // The cast matters because isalnum is undefined for negative char values, which non-ASCII
    // bytes can produce.
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::size_t pos = 0;
    while ((pos = source.find("uniform", pos)) != std::string::npos) {
        bool startsWord = pos == 0 || !isWordChar(source[pos - 1]);
        pos += 7;
        // Skips longer words such as "uniforms" or "my_uniform"; pos has already moved past the
        // match, so the search advances.
        if (!startsWord || pos >= source.size() || isWordChar(source[pos]))
            continue;
        std::size_t end = source.find(';', pos);
        if (end == std::string::npos)
            break;
        // The last word before each ',' or the ';' is a name (array sizes dropped).
        std::string declaration = source.substr(pos, end - pos);
        std::size_t bracket;
        // For "uniform vec4 u_a[4], u_b;" this leaves " vec4 u_a, u_b", and the loop below yields
        // u_a, then u_b. An unclosed bracket cuts the rest, so the loop still ends.
        while ((bracket = declaration.find('[')) != std::string::npos) {
            std::size_t close = declaration.find(']', bracket);
            declaration.erase(bracket, close == std::string::npos ? std::string::npos : close - bracket + 1);
        }
        std::size_t partStart = 0;
        while (partStart <= declaration.size()) {
            std::size_t comma = declaration.find(',', partStart);
            std::string part = declaration.substr(partStart, comma == std::string::npos ? std::string::npos : comma - partStart);
            std::size_t e = part.size();
            while (e > 0 && !isWordChar(part[e - 1]))
                --e;
            std::size_t b = e;
            while (b > 0 && isWordChar(part[b - 1]))
                --b;
            std::string name = part.substr(b, e - b);
            // A uniform declared in both sources keeps its first location.
            if (!name.empty() && getUniformLocation(name) < 0)
                _uniformNames.push_back(name);
            if (comma == std::string::npos)
                break;
            partStart = comma + 1;
        }
        pos = end + 1;
    }
}

} // namespace engine
