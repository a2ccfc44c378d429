/*
 * Simulates water heights on a grid and bends a texture by them. addRipple presses a dent into the
 * current heights, update collects frame time until a step is due, simulate advances the wave, and
 * updateTexCoords turns height differences into shifted texture coordinates that draw sends with a
 * fixed mesh. The step reads one height buffer while overwriting the other, so both must keep the
 * same size and a border of zeros.
 */
#include "qenCore/effect/PhysicsRippleSprite.h"

#include "engine/2d/NodeFactory.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/QuadBuilder.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kShiftScale = 1.f / 4096.f;

} // namespace

PhysicsRippleSprite* PhysicsRippleSprite::create(const std::string& imageFile, const PhysicsRippleSpriteConfig& config)
{
    return create(engine::TextureCache::getInstance()->addImage(imageFile), config);
}

PhysicsRippleSprite* PhysicsRippleSprite::create(engine::Texture2D* texture, const PhysicsRippleSpriteConfig& config)
{
    if (!texture) return nullptr;
    return engine::autoreleasedIfInitialised(new PhysicsRippleSprite(),
                                             [&](PhysicsRippleSprite* s) { return s->initWithTexture(texture, config); });
}

bool PhysicsRippleSprite::initWithTexture(engine::Texture2D* texture, const PhysicsRippleSpriteConfig& config)
{
    if (!Node::init()) return false;
    _texture = texture;
    _config = config;
    // Clamped before any sizing, since cell and vertex read the columns from _config. At 254 a
    // side the mesh has 255 x 255 = 65025 vertices, so the last index, 65024, fits in 16 bits.
    _config.columns = std::clamp(_config.columns, 1, kMaxSide);
    _config.rows = std::clamp(_config.rows, 1, kMaxSide);
    const std::size_t cells = static_cast<std::size_t>(_config.columns + 2) * static_cast<std::size_t>(_config.rows + 2);
    _current.assign(cells, 0.f);
    _previous.assign(cells, 0.f);

    const engine::Size size = texture->getContentSize();
    setContentSize(size);
    const int columns = _config.columns;
    const int rows = _config.rows;
    _vertices.resize(static_cast<std::size_t>(columns + 1) * static_cast<std::size_t>(rows + 1));
    _texCoords.resize(_vertices.size());
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            _vertices[vertex(i, j)] = engine::Vec2(size.width * static_cast<float>(i) / static_cast<float>(columns),
                                                   size.height * static_cast<float>(j) / static_cast<float>(rows));
        }
    }
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const auto a = static_cast<uint16_t>(vertex(i, j));
            const auto b = static_cast<uint16_t>(vertex(i + 1, j));
            const auto c = static_cast<uint16_t>(vertex(i, j + 1));
            const auto d = static_cast<uint16_t>(vertex(i + 1, j + 1));
            // Two triangles with the same winding share the edge b-c. With 2 columns a row has 3
            // vertices, so the first quad is 0, 1, 3 and 1, 4, 3.
            _indices.insert(_indices.end(), {a, b, c, b, d, c});
        }
    }
    updateTexCoords();
    setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(engine::GLProgram::POSITION_TEXTURE));
    scheduleUpdate();
    return true;
}

// Builds a kernel once per radius and keeps it; map entries do not move, so a returned reference
// survives later insertions. The radius is used as a divisor and must be at least 1, which
// addRipple ensures.
const std::vector<float>& PhysicsRippleSprite::getKernel(int radius)
{
    auto found = _kernels.find(radius);
    if (found != _kernels.end()) return found->second;
    const int side = 2 * radius + 1;
    std::vector<float> kernel(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0.f);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            if (d > static_cast<float>(radius)) continue;
            // A cosine bowl, deepest in the middle and about 0 at the rim: for radius 2 the centre
            // gets -512, a cell at distance 1 gets -256 and one at distance 2 gets 0.
            kernel[static_cast<std::size_t>((dy + radius) * side + dx + radius)] =
                -256.f * (std::cos(kPi * d / static_cast<float>(radius)) + 1.f);
        }
    }
    return _kernels.emplace(radius, std::move(kernel)).first->second;
}

void PhysicsRippleSprite::addRipple(const engine::Vec2& position, float strength)
{
    const engine::Size size = _texture->getContentSize();
    if (size.width <= 0.f || size.height <= 0.f) return;
    // Strength changes the width of the dent, not its centre depth: a rippleRadius of 3 with
    // strength 0.5 gives int(1.5) = 1.
    const int radius = std::max(1, static_cast<int>(static_cast<float>(_config.rippleRadius) * strength));
    const int cx = static_cast<int>(position.x / size.width * static_cast<float>(_config.columns));
    const int cy = static_cast<int>(position.y / size.height * static_cast<float>(_config.rows));
    const std::vector<float>& kernel = getKernel(radius);
    const int side = 2 * radius + 1;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = cx + dx;
            const int y = cy + dy;
            // Leaving out cells beyond the grid keeps the border at 0, which simulate reads as
            // still water.
            if (x < 0 || y < 0 || x >= _config.columns || y >= _config.rows) continue;
            // Added rather than assigned, so overlapping ripples sum up. The texture coordinates
            // follow at the next simulation step.
            _current[cell(x + 1, y + 1)] += kernel[static_cast<std::size_t>((dy + radius) * side + dx + radius)];
        }
    }
}

void PhysicsRippleSprite::reset()
{
    std::fill(_current.begin(), _current.end(), 0.f);
    std::fill(_previous.begin(), _previous.end(), 0.f);
    _accumulator = 0.f;
    updateTexCoords();
}

void PhysicsRippleSprite::update(float dt)
{
    _accumulator += dt;
    if (_config.stepInterval <= 0.f || _accumulator < _config.stepInterval) return;
    // At most one step runs per frame, however long the frame was: with an interval of 0.04, a
    // frame of 0.1 runs one step and carries 0.02 over.
    _accumulator = std::fmod(_accumulator, _config.stepInterval);
    simulate();
}

void PhysicsRippleSprite::simulate()
{
    // The previous buffer becomes the next one: the classic two-buffer wave step.
    for (int y = 1; y <= _config.rows; ++y) {
        for (int x = 1; x <= _config.columns; ++x) {
            // Before it is overwritten, this cell holds the height from one step before the
            // current one. Neighbours come from _current alone, so the loop order does not matter.
            // A lone -512 on calm water gives each inner neighbour -256, damped to -248, and the
            // centre 0.
            float& next = _previous[cell(x, y)];
            next = (_current[cell(x - 1, y)] + _current[cell(x + 1, y)] + _current[cell(x, y - 1)] +
                    _current[cell(x, y + 1)]) * 0.5f - next;
            next -= next / 32.f;
        }
    }
    _current.swap(_previous);
    updateTexCoords();
}

void PhysicsRippleSprite::updateTexCoords()
{
    const float maxS = _texture->getMaxS();
    const float maxT = _texture->getMaxT();
    for (int j = 0; j <= _config.rows; ++j) {
        for (int i = 0; i <= _config.columns; ++i) {
            // There is one more vertex than cells in each direction, so the index is clamped to
            // the inner cells; x - 1 and x + 1 then stay within the border. Vertices 0 and 1
            // therefore share a slope. A height difference of 512 shifts by 0.125, and the 0.5
            // limit is reached at 2048.
            const int x = std::clamp(i, 1, _config.columns);
            const int y = std::clamp(j, 1, _config.rows);
            const float shiftS = std::clamp((_current[cell(x + 1, y)] - _current[cell(x - 1, y)]) * kShiftScale, -0.5f, 0.5f);
            const float shiftT = std::clamp((_current[cell(x, y + 1)] - _current[cell(x, y - 1)]) * kShiftScale, -0.5f, 0.5f);
            const float s = static_cast<float>(i) / static_cast<float>(_config.columns) * maxS;
            // Rows count upwards in node space but t runs from the top, so row 0 takes maxT.
            const float t = (1.f - static_cast<float>(j) / static_cast<float>(_config.rows)) * maxT;
            _texCoords[vertex(i, j)] = engine::Vec2(s + shiftS, t + shiftT);
        }
    }
}

float PhysicsRippleSprite::getHeight(int column, int row) const
{
    if (column < 0 || row < 0 || column >= _config.columns || row >= _config.rows) return 0.f;
    return _current[cell(column + 1, row + 1)];
}

const engine::Vec2& PhysicsRippleSprite::getTexCoord(int column, int row) const
{
    static const engine::Vec2 none;
    if (column < 0 || row < 0 || column > _config.columns || row > _config.rows) return none;
    return _texCoords[vertex(column, row)];
}

void PhysicsRippleSprite::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t)
{
    if (!renderer || !_texture) return;
    engine::TrianglesCommand command;
    command.vertices.reserve(_vertices.size());
    const engine::Color4B color = engine::quadColor(_displayedColor, _displayedOpacity, _texture->hasPremultipliedAlpha());
    for (std::size_t v = 0; v < _vertices.size(); ++v) {
        engine::DrawVertex corner;
        // Transformed into a copy, so the stored mesh stays in node space and can be reused when
        // the node moves.
        corner.position = transform.transformPoint(engine::Vec3(_vertices[v].x, _vertices[v].y, 0.f));
        corner.texCoord = _texCoords[v];
        corner.color = color;
        command.vertices.push_back(corner);
    }
    command.indices = _indices;
    command.texture = _texture.get();
    command.blend = engine::BlendFunc::alphaPremultiplied();
    command.programState = getGLProgramState();
    command.node = this;
    renderer->drawTriangles(command);
}

} // namespace cc
