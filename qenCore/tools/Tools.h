#pragma once

#include "engine/math/Color.h"
#include "engine/renderer/Texture2D.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Node;
class RenderTexture;
} // namespace engine

namespace cc {

// The framework's small shared helpers: string splitting, number reading and writing,
// colours, angles, coordinate conversions and posting work to the main thread.
// Data files and screens depend on their exact results.
class Tools {
public:
    // The pieces of `text` between occurrences of `separator`, empty pieces kept; the rest
    // after the last occurrence is always added, so an empty text gives one empty piece.
    // The search for the next separator starts one character after the start of the one
    // just found; a separator overlapping the previous one gives an empty piece. An empty
    // separator gives the whole text as one piece.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);

    // The number at the start of the text, read as stream extraction reads it; 0 when none
    // can be read (and the type's limit when the number is out of its range).
    static int toInt(const std::string& text) { return extract<int>(text); }
    static unsigned int toUInt(const std::string& text) { return extract<unsigned int>(text); }
    static uint64_t toUInt64(const std::string& text) { return extract<uint64_t>(text); }
    static float toFloat(const std::string& text) { return extract<float>(text); }

    // The text default stream insertion writes: decimal digits for integers of any width
    // (one-byte integers too), six significant digits without trailing zeros for floats.
    template <typename T>
    static std::string toString(const T& value)
    {
        std::ostringstream out;
        if constexpr (std::is_integral_v<T> && sizeof(T) == 1 && !std::is_same_v<T, bool>) {
            out << static_cast<int>(value);
        } else {
            out << value;
        }
        return out.str();
    }

    // Red from bits 16-23, green 8-15, blue 0-7 (and alpha 24-31).
    static engine::Color3B getColor3BFromInt32(uint32_t value);
    static engine::Color4B getColor4BFromInt32(uint32_t value);

    // atan2(a.x - b.x, a.y - b.y) in degrees, converted with 3.14 for pi, in [0, 360).
    static float getPointsDegree(const engine::Vec2& a, const engine::Vec2& b);

    // Screen (origin top-left, y down) to scene coordinates (origin bottom-left) and back,
    // through the director's view.
    static engine::Vec2 ConvertPointToGL(const engine::Vec2& point);
    static engine::Vec2 ConvertPointFromGL(const engine::Vec2& point);

    // Posts `function` to the engine's main-thread queue; it runs at the start of a later
    // frame. Safe from any thread.
    static void pushFunctionToMainThread(std::function<void()> function);

    // Receives the render texture of a screenshot and the full path of the file written
    // (empty when nothing was saved or writing failed).
    using ScreenShotCallback = std::function<void(engine::RenderTexture*, const std::string&)>;
    // Draws `node` (the running scene when null) into a window-sized render texture cleared
    // to transparent black. With `save` the picture is written as "ScreenShot_%04d.png" in
    // the writable folder, numbered by a counter kept for the whole process, and the
    // callback runs once the file is written (at the start of the next frame); without it
    // the callback runs at once.
    static void screenShot(bool save, ScreenShotCallback callback, engine::Node* node = nullptr,
                           engine::Texture2D::PixelFormat format = engine::Texture2D::PixelFormat::RGBA8888);
    // The same into a render texture the caller made.
    static void screenShot(engine::RenderTexture* texture, bool save, ScreenShotCallback callback,
                           engine::Node* node = nullptr);

private:
    template <typename T>
    static T extract(const std::string& text)
    {
        T value{};
        std::istringstream in(text);
        in >> value;
        return value;
    }
};

} // namespace cc
