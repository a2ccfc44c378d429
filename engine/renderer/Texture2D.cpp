#include "engine/renderer/Texture2D.h"

namespace engine {

namespace {
unsigned int nextTextureName()
{
    static unsigned int next = 0;
    return ++next;
}
} // namespace

Texture2D::Texture2D() : _name(nextTextureName()) {}

bool Texture2D::initWithImage(Image* image)
{
    if (!image || image->isEmpty())
        return false;
    _image = image;
    return true;
}

void Texture2D::setAntiAliasTexParameters()
{
    _params.minFilter = gl::LINEAR;
    _params.magFilter = gl::LINEAR;
}

void Texture2D::setAliasTexParameters()
{
    _params.minFilter = gl::NEAREST;
    _params.magFilter = gl::NEAREST;
}

std::vector<float> Texture2D::getTexParameter(int name) const
{
    auto it = _rawParams.find(name);
    return it == _rawParams.end() ? std::vector<float>() : it->second;
}

} // namespace engine
