/*
 * Simulates a pool of particles for a scene node. Configuration arrives as a dictionary, a file or
 * a ready ParticleConfig and ends up in setConfig, which sizes the pool and derives the birth
 * rate. Each update first ages and moves the living particles, then emits new ones from an
 * accumulated fractional credit. A particle stores its position relative to the emitter plus the
 * emitter's origin at birth; particleCentre joins the two in node space according to the position
 * type. Colour, size, spin and radius change at constant rates fixed at birth.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/base/Base64.h"
#include "engine/base/Inflate.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/Random.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Emitters update after the ordinary per-frame updates (priority 0).
constexpr int kUpdatePriority = 1;
// Frame times are sums of float frame steps: a particle whose time is up but for rounding
// noise dies, and a duration that is a whole number of frames ends on that frame.
constexpr double kTimeTolerance = 1e-5;
// Upper bound of an embedded picture once decompressed.
constexpr std::size_t kMaxEmbeddedImageBytes = 32u * 1024u * 1024u;

// Uniform in [-1, 1), from the process-wide generator.
float spread()
{
    // Dividing by 2 to the power 30 and subtracting 1 centres the range: 0 gives -1 and 1073741824
    // gives 0.
    return static_cast<float>(static_cast<double>(Random::next()) / 1073741824.0 - 1.0);
}

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

Color4F spreadColor(const Color4F& value, const Color4F& variance)
{
    // Components are drawn in the order r, g, b, a.
    const float r = clamp01(value.r + variance.r * spread());
    const float g = clamp01(value.g + variance.g * spread());
    const float b = clamp01(value.b + variance.b * spread());
    const float a = clamp01(value.a + variance.a * spread());
    return {r, g, b, a};
}

int clampCapacity(int capacity) { return std::clamp(capacity, 0, ParticleConfig::kMaxParticlesLimit); }

// Adds a slash only where one is needed: "fx" and "fx/" both give "fx/a.png", and an empty folder
// leaves the name as it is.
std::string inFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

Vec2 point2(const Mat4& transform, const Vec2& p)
{
    const Vec3 q = transform.transformPoint(Vec3(p.x, p.y, 0.f));
    return {q.x, q.y};
}

} // namespace

ParticleSystem::~ParticleSystem() = default;

// Common first step of the other initialisers too. It leaves an empty default configuration with a
// birth rate of 0, so nothing is emitted until a configuration or a rate is set.
bool ParticleSystem::initWithTotalParticles(int capacity)
{
    if (!Node::init())
        return false;
    ParticleConfig config;
    config.maxParticles = clampCapacity(capacity);
    setConfig(config);
    _emissionRate = 0.f;
    scheduleUpdateWithPriority(kUpdatePriority);
    return true;
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& folder)
{
    // The empty check comes first, so a dictionary without entries fails before the node is
    // initialised or scheduled.
    if (dictionary.empty() || !initWithTotalParticles(0))
        return false;
    setConfig(readParticleConfig(dictionary));
    // Uses _config, so setConfig has to run first. A texture that cannot be loaded does not make
    // the initialisation fail.
    setTexture(loadTexture(_config, folder));
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    const ValueMap dictionary = plist::readMapFromFile(plistFile);
    const std::size_t slash = plistFile.rfind('/');
    // The folder keeps its slash: "effects/fire.plist" gives "effects/", and a bare file name
    // gives an empty folder.
    const std::string folder = slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1);
    if (!initWithDictionary(dictionary, folder))
        return false;
    // Recorded only after success, so a failed load leaves the previous name in place.
    _plistFile = plistFile;
    return true;
}

// Replaces the settings for future births and recomputes the rate, overriding one set by hand.
// Living particles stay, up to the new capacity, and keep the rates they were born with, but the
// mode and gravity are read afresh at every step.
void ParticleSystem::setConfig(const ParticleConfig& config)
{
    _config = config;
    _config.maxParticles = clampCapacity(config.maxParticles);
    setTotalParticles(_config.maxParticles);
    setEmissionRate(_config.emissionRate());
}

void ParticleSystem::setTotalParticles(int capacity)
{
    _config.maxParticles = clampCapacity(capacity);
    const auto size = static_cast<std::size_t>(_config.maxParticles);
    // Survivors are kept in birth order, so shrinking removes the youngest particles.
    if (_particles.size() > size)
        _particles.resize(size);
    // Reserving the full capacity keeps push_back in addParticle from reallocating during
    // emission. The birth rate is not adjusted here.
    _particles.reserve(size);
}

void ParticleSystem::setEmissionRate(float rate)
{
    // Negative, infinite and NaN rates all become 0, which emit() treats as no births.
    _emissionRate = std::isfinite(rate) && rate > 0.f ? rate : 0.f;
}

// Starts over with an empty pool; configuration, birth rate and the paused flag are left as they
// are.
void ParticleSystem::resetSystem()
{
    _active = true;
    _elapsed = 0.0;
    _emitCredit = 0.0;
    _particles.clear();
}

// Ends births only: update() goes on stepping the living particles until they die. Dropping the
// credit prevents a leftover share from being born after a restart.
void ParticleSystem::stopSystem()
{
    _active = false;
    _emitCredit = 0.0;
}

void ParticleSystem::update(float dt)
{
    // Tested before stepping, so a system that finishes during one update is removed on a later
    // one.
    if (_autoRemoveOnFinish && isFinished() && _parent) {
        // The parent may hold the last reference: keep this node alive until the frame ends.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
        return;
    }
    // Stepping comes before emission, so new particles keep their birth position and full lifespan
    // until the next update. It also frees places in the pool for them.
    stepParticles(dt);
    if (_active && !_emissionPaused)
        emit(dt);
}

void ParticleSystem::stepParticles(float dt)
{
    // Radial and tangential pulls are measured from the configured source point, not from the
    // particle's own spread birth position.
    const Vec2 source = _config.sourcePosition;
    std::size_t kept = 0;
    // Dead particles are dropped in place, so the survivors keep their birth order.
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        ParticleState p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= kTimeTolerance)
            continue;
        if (_config.mode == EmitterMode::GRAVITY) {
            // A particle exactly on the source point has a zero direction, so neither pull acts on
            // it and only gravity does.
            const Vec2 radial = (p.position - source).getNormalized();
            // The radial direction turned by a quarter counter-clockwise: (1, 0) becomes (0, 1).
            const Vec2 tangential(-radial.y, radial.x);
            const Vec2 acceleration =
                radial * p.radialAccel + tangential * p.tangentialAccel + _config.gravity.gravity;
            // Velocity is updated first and the new velocity moves the particle; swapping the two
            // lines would change the paths.
            p.velocity += acceleration * dt;
            p.position += p.velocity * dt;
            if (_config.gravity.rotationIsDir && p.velocity.lengthSquared() > 0.f)
                p.rotation = -radiansToDegrees(p.velocity.getAngle());
        } else {
            // degreesPerSecond was converted at birth, so both it and angle are in radians here.
            p.angle += p.degreesPerSecond * dt;
            // Stops at 0, because a negative radius would put the particle on the opposite side of
            // its centre.
            p.radius = std::max(0.f, p.radius + p.deltaRadius * dt);
            p.position = p.centre + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        // Spin is left out when the rotation follows the flight, or it would be added on top of
        // the direction set above.
        if (!(_config.mode == EmitterMode::GRAVITY && _config.gravity.rotationIsDir))
            p.rotation += p.deltaRotation * dt;
        // kept never exceeds i, so this writes only to slots that have already been read.
        _particles[kept++] = p;
    }
    _particles.resize(kept);
}

// Converts elapsed time into whole births and carries the fraction over. At 50 per second and a
// step of 0.03, the credit is 1.5: one particle is born and 0.5 remains, so the next step reaches
// 2 and gives two.
void ParticleSystem::emit(float dt)
{
    const auto capacity = static_cast<std::size_t>(_config.maxParticles);
    // No credit builds up while the pool is full, so a long full spell is not followed by a burst.
    if (_emissionRate > 0.f && _particles.size() < capacity) {
        _emitCredit += static_cast<double>(dt) * _emissionRate;
        const std::size_t room = capacity - _particles.size();
        // A share that falls short of a whole particle by rounding noise only still counts.
        const double whole = std::floor(_emitCredit + 1e-6);
        // Compared as doubles before the cast, so a very large credit is cut to the free room and
        // not converted out of range.
        const std::size_t count = whole >= static_cast<double>(room) ? room : static_cast<std::size_t>(whole);
        // The rounding allowance can take the credit just below 0, and a long frame can leave a
        // large surplus; the clamp bounds both.
        _emitCredit = std::clamp(_emitCredit - static_cast<double>(count), 0.0, static_cast<double>(capacity));
        // Read once, so all particles of this step share one birth origin.
        const Vec2 origin = currentOrigin();
        for (std::size_t i = 0; i < count; ++i)
            addParticle(origin);
    }
    // Emission time runs even when the pool is full or the rate is 0, but not while emission is
    // paused, as update() then skips this method.
    _elapsed += dt;
    // A negative duration never ends emission; a duration of 0 allows births in a single step and
    // then stops.
    if (_config.duration >= 0.f && _elapsed + kTimeTolerance >= _config.duration)
        stopSystem();
}

// The random draws of one particle, in this order: position x, y; life; start colour r, g,
// b, a; end colour r, g, b, a; start size; end size; start spin; end spin; angle; then three
// for the mode: speed, radial, tangential acceleration (gravity) or start radius, end radius,
// rotation per second (radius).
void ParticleSystem::addParticle(const Vec2& origin)
{
    const ParticleConfig& c = _config;
    ParticleState p;
    p.birthOrigin = origin;
    const float px = c.positionVar.x * spread();
    const float py = c.positionVar.y * spread();
    p.position = c.sourcePosition + Vec2(px, py);

    const float life = std::max(0.f, c.life + c.lifeVar * spread());
    p.timeToLive = life;
    // Turns a total change into a rate per second. With no lifespan it is 0, which avoids a
    // division by zero, and the particle is dropped at the next step.
    const float perSecond = life > 0.f ? 1.f / life : 0.f;

    const Color4F start = spreadColor(c.startColor, c.startColorVar);
    const Color4F end = spreadColor(c.endColor, c.endColorVar);
    p.color = start;
    // Start and end are already clamped, so the steady change stays between them: alpha from 1 to
    // 0 over 2 seconds gives -0.5 per second.
    p.deltaColor = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond, (end.b - start.b) * perSecond,
                    (end.a - start.a) * perSecond};

    p.size = std::max(0.f, c.startSize + c.startSizeVar * spread());
    // Drawn even when the marker value makes it unused, so the later draws get the same random
    // numbers either way.
    const float endSizeDraw = spread();
    if (c.endSize != ParticleConfig::kStartSizeEqualToEndSize)
        p.deltaSize = (std::max(0.f, c.endSize + c.endSizeVar * endSizeDraw) - p.size) * perSecond;

    p.rotation = c.startSpin + c.startSpinVar * spread();
    const float endSpin = c.endSpin + c.endSpinVar * spread();
    p.deltaRotation = (endSpin - p.rotation) * perSecond;

    // Converted once here, as both modes feed the angle to sine and cosine.
    const float angle = degreesToRadians(c.angle + c.angleVar * spread());
    if (c.mode == EmitterMode::GRAVITY) {
        const float speed = c.gravity.speed + c.gravity.speedVar * spread();
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = c.gravity.radialAccel + c.gravity.radialAccelVar * spread();
        p.tangentialAccel = c.gravity.tangentialAccel + c.gravity.tangentialAccelVar * spread();
        // Sets the direction at birth as well, because stepParticles first touches the particle on
        // the next update.
        if (c.gravity.rotationIsDir && p.velocity.lengthSquared() > 0.f)
            p.rotation = -radiansToDegrees(p.velocity.getAngle());
    } else {
        const float startRadius = std::max(0.f, c.radius.startRadius + c.radius.startRadiusVar * spread());
        const float endRadius = std::max(0.f, c.radius.endRadius + c.radius.endRadiusVar * spread());
        // The spread position becomes the centre of the circle, and the particle itself starts on
        // the rim, so this copy must precede the new position below.
        p.centre = p.position;
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) * perSecond;
        p.angle = angle;
        // Stored in radians despite the name, ready to be added to angle.
        p.degreesPerSecond =
            degreesToRadians(c.radius.rotatePerSecond + c.radius.rotatePerSecondVar * spread());
        p.position = p.centre + Vec2(std::cos(angle), std::sin(angle)) * startRadius;
    }
    _particles.push_back(p);
}

// The emitter's own origin in the space where particles should stay put: the parent's for
// RELATIVE, the world for FREE. GROUPED uses zero, so its particles move along with the node.
Vec2 ParticleSystem::currentOrigin() const
{
    switch (_positionType) {
    case PositionType::RELATIVE:
        return point2(getNodeToParentTransform(), Vec2());
    case PositionType::GROUPED:
        return Vec2();
    case PositionType::FREE:
    default:
        return point2(getNodeToWorldTransform(), Vec2());
    }
}

// Inverse counterpart of currentOrigin; the two switches must agree on the space for each position
// type, or particles would jump when drawn.
Mat4 ParticleSystem::birthOriginToNodeTransform() const
{
    switch (_positionType) {
    case PositionType::RELATIVE:
        return getNodeToParentTransform().inverted();
    case PositionType::GROUPED:
        return Mat4::identity();
    case PositionType::FREE:
    default:
        return getWorldToNodeTransform();
    }
}

// Builds the transform anew on each call; for many particles, compute it once and use the other
// overload.
Vec2 ParticleSystem::particleCentre(const ParticleState& particle) const
{
    return particleCentre(particle, birthOriginToNodeTransform());
}

Vec2 ParticleSystem::particleCentre(const ParticleState& particle, const Mat4& birthOriginToNode)
{
    // Only the birth origin goes through the transform. For RELATIVE, an emitter that was at x =
    // 100 and has moved to x = 130 maps the origin to -30, which cancels the move and leaves the
    // particle where it was in the parent.
    return point2(birthOriginToNode, particle.birthOrigin) + particle.position;
}

// Tries files first, then a cached embedded picture, then decodes the embedded data. A null result
// means that none of them gave a texture.
RefPtr<Texture2D> ParticleSystem::loadTexture(const ParticleConfig& config, const std::string& folder)
{
    TextureCache* cache = TextureCache::getInstance();
    const std::string& name = config.textureFileName;
    const std::string besideFile = inFolder(folder, name);
    if (!name.empty()) {
        FileUtils* files = FileUtils::getInstance();
        // The file beside the description wins over the bare name; one that exists but yields no
        // texture lets the search go on.
        for (const std::string& candidate : {besideFile, name}) {
            if (files->isFileExist(candidate)) {
                if (Texture2D* texture = cache->addImage(candidate))
                    return texture;
            }
        }
        // An embedded picture is cached under the name it would have next to the file.
        if (Texture2D* texture = cache->getTextureForKey(besideFile))
            return texture;
    }
    if (config.textureImageData.empty())
        return nullptr;

    Bytes packed;
    if (!decodeBase64(config.textureImageData, packed) || packed.empty())
        return nullptr;
    // The picture is normally gzip-compressed; plain image bytes are taken as they are.
    Bytes unpacked;
    // When inflating fails, the decoded bytes themselves are passed on; the image decoder then
    // decides whether they are a picture.
    const Bytes& imageBytes =
        inflateBytes(packed.data(), packed.size(), kMaxEmbeddedImageBytes, unpacked) ? unpacked : packed;
    RefPtr<Image> image = adoptRef(new Image());
    if (!image->initWithImageData(imageBytes.data(), imageBytes.size()))
        return nullptr;
    // A named picture goes into the cache under the key looked up above, so later emitters can
    // skip the decoding. Without a name there is no key, and each call creates its own texture.
    if (!name.empty())
        return cache->addImage(image.get(), besideFile);
    RefPtr<Texture2D> texture = adoptRef(new Texture2D());
    if (!texture->initWithImage(image.get()))
        return nullptr;
    return texture;
}

} // namespace engine
