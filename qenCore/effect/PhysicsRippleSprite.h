#pragma once

#include "engine/base/RefPtr.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <vector>

namespace cc {

struct PhysicsRippleSpriteConfig {
    int columns = 60;
    int rows = 60;
    int rippleRadius = 1;
    float stepInterval = 1.f / 30.f; // seconds of one simulation step
};

// A texture drawn as a grid of columns x rows quads whose texture coordinates a water-ripple
// height field shifts. The field has a one-cell border around the grid and two buffers (the
// current heights and the previous ones); each simulation step computes the next heights from
// the current ones and the previous ones, damps them by 1/32 and swaps the buffers.
class PhysicsRippleSprite : public engine::Node {
public:
    // Columns and rows are kept within 1 .. kMaxSide, so that the mesh's vertices fit the
    // renderer's 16-bit indices.
    static constexpr int kMaxSide = 254;

    // Null when the image or texture is missing.
    static PhysicsRippleSprite* create(const std::string& imageFile, const PhysicsRippleSpriteConfig& config = {});
    static PhysicsRippleSprite* create(engine::Texture2D* texture, const PhysicsRippleSpriteConfig& config = {});

    // Adds a ripple at a point of the texture (node space, lower-left origin): the kernel of
    // radius max(1, int(rippleRadius x strength)) around the cell under the point.
    void addRipple(const engine::Vec2& position, float strength);
    // Calm water: both buffers and the time accumulator zeroed.
    void reset();

    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    const PhysicsRippleSpriteConfig& getConfig() const { return _config; }
    // Height of an inner cell (column 0 .. columns - 1, row 0 .. rows - 1) in the current buffer.
    float getHeight(int column, int row) const;
    // Texture coordinate of vertex (column 0 .. columns, row 0 .. rows).
    const engine::Vec2& getTexCoord(int column, int row) const;
    // The kernel of a radius: (2r + 1)^2 values, row by row.
    const std::vector<float>& getKernel(int radius);
    // Runs one simulation step now.
    void simulate();

protected:
    PhysicsRippleSprite() = default;
    bool initWithTexture(engine::Texture2D* texture, const PhysicsRippleSpriteConfig& config);

private:
    std::size_t cell(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(_config.columns + 2) + static_cast<std::size_t>(x); }
    std::size_t vertex(int i, int j) const { return static_cast<std::size_t>(j) * static_cast<std::size_t>(_config.columns + 1) + static_cast<std::size_t>(i); }
    void updateTexCoords();

    PhysicsRippleSpriteConfig _config;
    engine::RefPtr<engine::Texture2D> _texture;
    std::vector<float> _current;
    std::vector<float> _previous;
    std::map<int, std::vector<float>> _kernels;
    std::vector<engine::Vec2> _vertices;  // node space
    std::vector<engine::Vec2> _texCoords; // 0..1, t from the top
    std::vector<uint16_t> _indices;
    float _accumulator = 0.f;
};

} // namespace cc
