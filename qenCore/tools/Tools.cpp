/*
 * Implements the shared helpers that need more than a line: splitting text, unpacking colours,
 * angles, coordinate flips, main-thread posting and screenshots. The helpers keep no state between
 * calls apart from the screenshot counter. Both screenshot forms end in the one that takes a
 * texture, and each path through it reports to the callback if there is one, at once or after the
 * file is saved.
 */
#include "qenCore/tools/Tools.h"

#include "engine/2d/RenderTexture.h"
#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/base/GLView.h"
#include "engine/base/MainThreadQueue.h"

#include <cmath>
#include <cstdio>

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
        // A match may begin before pieceStart when separators overlap; the unsigned difference
        // would then wrap round, so an empty piece is stored instead.
        pieces.push_back(found >= pieceStart ? text.substr(pieceStart, found - pieceStart) : std::string());
        pieceStart = found + separator.size();
        // Splitting "aaa" by "aa" finds matches at 0 and 1 and gives three empty pieces; searching
        // on from pieceStart would find only the first match and leave "a" as the last piece.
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
    // 0x80FF4000 gives red 255, green 64, blue 0 and alpha 128.
    return engine::Color4B(getColor3BFromInt32(value), static_cast<uint8_t>(value >> 24));
}

float Tools::getPointsDegree(const engine::Vec2& a, const engine::Vec2& b)
{
    // Dividing by 3.14 makes the results slightly larger than true degrees: for a - b = (-1, 0)
    // this is about -90.05, which becomes 269.95 below.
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
    // With no view the y axis is flipped by hand: at a window height of 1280, y = 100 becomes
    // 1180. The same formula undoes itself, so ConvertPointFromGL uses it too.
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

void Tools::screenShot(bool save, ScreenShotCallback callback, engine::Node* node, engine::Texture2D::PixelFormat format)
{
    const engine::Size size = engine::Director::getInstance().getWinSize();
    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height), format);
    if (!texture) {
        if (callback) {
            callback(nullptr, {});
        }
        return;
    }
    screenShot(texture, save, std::move(callback), node);
}

void Tools::screenShot(engine::RenderTexture* texture, bool save, ScreenShotCallback callback, engine::Node* node)
{
    if (!texture) {
        if (callback) {
            callback(nullptr, {});
        }
        return;
    }
    engine::Director& director = engine::Director::getInstance();
    // If no scene is running either, node stays null and the callback still gets the cleared
    // texture.
    if (!node) {
        node = director.getRunningScene();
    }
    texture->beginWithClear(0.f, 0.f, 0.f, 0.f);
    if (node) {
        // Starting from the parent's world transform draws a nested node where it stands in the
        // scene, not as if it hung directly at the origin.
        const engine::Mat4 parentTransform =
            node->getParent() ? node->getParent()->getNodeToWorldTransform() : engine::Mat4::identity();
        node->visit(director.getRenderer(), parentTransform, 0);
    }
    texture->end();

    if (!save) {
        if (callback) {
            callback(texture, {});
        }
        return;
    }
    static int shotCounter = 0;
    ++shotCounter;
    char name[32];
    std::snprintf(name, sizeof name, "ScreenShot_%04d.png", shotCounter);
    // The texture must outlive this frame's auto-release pool: the file is reported next frame.
    engine::RefPtr<engine::RenderTexture> keep(texture);
    texture->saveToFile(name, true, [keep, callback](engine::RenderTexture* saved, const std::string& path) {
        if (callback) {
            callback(saved, path);
        }
    });
}

} // namespace cc
