#include "qenCore/tools/Tools.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/MainThreadQueue.h"

#include <cmath>

namespace cc {

std::vector<std::string> Tools::split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t pieceStart = 0;
    std::size_t found = text.find(separator);
    while (found != std::string::npos) {
        pieces.push_back(found >= pieceStart ? text.substr(pieceStart, found - pieceStart) : std::string());
        pieceStart = found + separator.size();
        found = text.find(separator, found + 1);
    }
    pieces.push_back(pieceStart < text.size() ? text.substr(pieceStart) : std::string());
    return pieces;
}

engine::Color3B Tools::getColor3BFromInt32(uint32_t value)
{
    return engine::Color3B(static_cast<uint8_t>((value >> 16) & 255u), static_cast<uint8_t>((value >> 8) & 255u),
                           static_cast<uint8_t>(value & 255u));
}

engine::Color4B Tools::getColor4BFromInt32(uint32_t value)
{
    return engine::Color4B(getColor3BFromInt32(value), static_cast<uint8_t>(value >> 24));
}

float Tools::getPointsDegree(const engine::Vec2& a, const engine::Vec2& b)
{
    float degrees = static_cast<float>(std::atan2(a.x - b.x, a.y - b.y) * 180.0 / 3.14);
    if (degrees < 0.f) {
        degrees += 360.f;
    }
    return degrees;
}

engine::Vec2 Tools::ConvertPointToGL(const engine::Vec2& point)
{
    const engine::Director& director = engine::Director::getInstance();
    if (const engine::GLView* view = director.getOpenGLView()) {
        return view->convertViewToGL(point);
    }
    return engine::Vec2(point.x, director.getWinSize().height - point.y);
}

engine::Vec2 Tools::ConvertPointFromGL(const engine::Vec2& point)
{
    const engine::Director& director = engine::Director::getInstance();
    if (const engine::GLView* view = director.getOpenGLView()) {
        return view->convertGLToView(point);
    }
    return engine::Vec2(point.x, director.getWinSize().height - point.y);
}

void Tools::pushFunctionToMainThread(std::function<void()> function)
{
    engine::MainThreadQueue::getInstance().post(std::move(function));
}

} // namespace cc
