/*
 * Runs one emitter: it binds particle data, then each frame emits, ages, removes and moves
 * particles, or finishes. Live particles fill the slots from 0 to _particleCount - 1 of parallel
 * arrays, and every attached sub-emitter name has one copy per slot that rides on the particle
 * there, so arrays, _frameShown and copies must change together. Values come from time lines,
 * sampled over the emitter's elapsed time or over a particle's age. update does nothing until data
 * is bound, and a reset is what starts a finished emitter again.
 */
#include "qenCore/particle/ParticleSystemExtend.h"

#include "engine/base/Director.h"
#include "engine/renderer/TextureCache.h"
#include "qenCore/particle/ExtendParticleDataManager.h"
#include "qenCore/particle/ParticleColor.h"
#include "qenCore/particle/ParticleEmissionZone.h"
#include "qenCore/particle/ParticleGroup.h"
#include "qenCore/particle/ParticleRandom.h"
#include "qenCore/particle/ParticleSizeSpin.h"
#include "qenCore/particle/ParticleSystemQuadExtend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace cc {

float ParticleSystemExtend::globleTimeScale_ = 1.f;
bool ParticleSystemExtend::allPause_ = false;
// While allPause_ is set, update still runs as long as this is 1 or more.
int ParticleSystemExtend::pauseStepTime_ = 0;
int ParticleSystemExtend::ParticleDebugShowOpacity = 50;
// Scales the sampled emission amount before the pool size caps it: 0.5 turns an amount of 40 into
// 20.
float ParticleSystemExtend::totalParticleCountFactor_ = 1.f;

namespace {

using Line = ExtendParticleData::TimeLineType;

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kPi = 3.14159265358979f;
const char kPathSeparator = '\\';

// Built on first use, so it exists whichever static object asks for it first. The pointers are not
// retained: onEnter adds an emitter, onExit and the destructor take it out.
std::vector<ParticleSystemExtend*>& allInstances()
{
    static std::vector<ParticleSystemExtend*> instances;
    return instances;
}

float radians(float degrees)
{
    return degrees * kPi / 180.f;
}

// The index must not be negative, as the cast would turn -1 into a huge subscript.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

const std::vector<ParticleSystemExtend*>& ParticleSystemExtend::getAllParticleSystems()
{
    return allInstances();
}

ParticleSystemExtend::~ParticleSystemExtend()
{
    auto& all = allInstances();
    // Erasing a pointer that is no longer listed does nothing, so this also holds after onExit has
    // taken the emitter out.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

ParticleSystemExtend* ParticleSystemExtend::createWithExtendParticalDataNamePath(const std::string& namePath)
{
    ParticleSystemExtend* system = create();
    // The result is not checked: a name path without data still yields a node, which stays idle
    // because update returns while _data is null.
    if (system) system->initWithExtendParticalDataNamePath(namePath);
    return system;
}

ParticleSystemExtend* ParticleSystemExtend::createWithTotalParticles(int count)
{
    ParticleSystemExtend* system = create();
    if (system && !system->initWithTotalParticles(count)) return nullptr;
    return system;
}

bool ParticleSystemExtend::init()
{
    if (!ParticleNode::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // Starts with an empty pool; the bound data or a later call gives it its size.
    return initWithTotalParticles(0);
}

bool ParticleSystemExtend::initWithTotalParticles(int count)
{
    if (!_particles.init(count)) return false;
    // -1 stands for no frame shown yet.
    _frameShown.assign(at(count), -1);
    _totalParticles = count;
    // The live count may not exceed the slots: 30 live particles with a new count of 20 become 20.
    _particleCount = std::min(_particleCount, count);
    return true;
}

bool ParticleSystemExtend::initWithExtendParticalDataNamePath(const std::string& namePath)
{
    _dataNamePath = namePath;
    _data = ExtendParticleDataManager::getInstance().getParticleDataByNamePath(namePath);
    if (!_data) return false;
    for (int type = 0; type < ExtendParticleData::TimeLineTypeCount; ++type)
        _checkers[at(type)].attach(_data->getTimeLine(static_cast<Line>(type)));
    refreshBaseOptionsFromExtendParticleData();
    // Has to follow both the attach loop and the refresh, since it needs the life line's checker
    // and the duration just copied. emit hands _life to the clock before addParticles samples it
    // for the first time.
    _life = _checkers[Line::Life].sample(0.f, _duration);
    return true;
}

void ParticleSystemExtend::refreshBaseOptionsFromExtendParticleData()
{
    // Copies the plain settings, chooses the texture and ends in resetSystem, so a refresh also
    // drops the live particles. The time line checkers keep their attachment.
    if (!_data) return;
    const ExtendParticleData& data = *_data;
    const ExtendParticleDataManager& manager = ExtendParticleDataManager::getInstance();
    _emitterMode = data.emitterMode;
    _blendFunc = {data.blendSource, data.blendDestination};
    // The sub-emitters are one per slot: with them attached the pool keeps its size.
    if (data.totalParticles != _totalParticles && _subEmitters.empty())
        initWithTotalParticles(std::max(0, data.totalParticles));
    _duration = data.duration;
    _loopForever = data.loopForever;
    _loopCount = data.loopCount;
    _separateSize = data.separateXYSize;
    _rotationFollowsDirection = data.rotationFollowsDirection;
    _continuous = data.continuousEmission;
    _positionType = data.positionType;

    _dynamicTexture = data.dynamicTextureName.empty() ? nullptr
                                                      : manager.getParticleDynamicTextrueData(data.dynamicTextureName);
    _clipTexture = _dynamicTexture ? manager.getParticleClipTextureData(_dynamicTexture->clipTextureName) : nullptr;
    // Cleared first, so that data without a packed texture does not keep the frames or the
    // rectangle of an earlier refresh.
    _packedFrames = nullptr;
    _textureRect = engine::Rect();
    std::string file = data.textureFile;
    const PackedInfo* packed = data.packedTextureName.empty() ? nullptr : manager.getPackedData(data.packedTextureName);
    // Without a packed sheet the clip's file, if there is one, replaces the data's own. With a
    // sheet the sheet's file is loaded, and the clip name or the data's textureFile serves as the
    // key to its frames.
    if (!packed) {
        if (_clipTexture) file = _clipTexture->textureFile;
    } else {
        file = packed->textureFile;
        if (_dynamicTexture) {
            const auto frame = packed->frames.find(_dynamicTexture->clipTextureName);
            if (frame != packed->frames.end()) _packedFrames = &frame->second;
        } else {
            // A still picture uses the first rectangle packed under its name; with none found,
            // _textureRect stays as cleared above.
            const auto frame = packed->frames.find(data.textureFile);
            if (frame != packed->frames.end() && !frame->second.empty()) {
                const PackedRect& r = frame->second.front();
                _textureRect = engine::Rect(r.x, r.y, r.width, r.height);
            }
        }
    }
    _texture = file.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(file);
    resetSystem();
}

void ParticleSystemExtend::resetSystem()
{
    // finish takes the emitter off the scheduler, so a reset has to put it back for another run.
    scheduleUpdateWithPriority(kUpdatePriority);
    stopActionByTag(ExtendParticleDataManager::kPathActionTag);
    if (_data && !_data->pathName.empty()) ExtendParticleDataManager::getInstance().runPathToNode(_data->pathName, this);
    _active = true;
    _clock.reset();
    // Forgets the live particles at once. removeDeadParticles does not see them, so they leave no
    // death groups.
    _particleCount = 0;
    forEachSubEmitter([](ParticleSystemExtend* sub) {
        sub->resetSystem();
        // No particle carries it yet: it emits once one is born on its slot.
        sub->pauseEmissions();
    });
}

void ParticleSystemExtend::stopSystem()
{
    // Ends births but not the particles: update skips emit from now on and goes on ageing and
    // moving those already born.
    _active = false;
    _clock.stop(clockSettings());
    forEachSubEmitter([](ParticleSystemExtend* sub) { sub->stopSystem(); });
}

void ParticleSystemExtend::pauseEmissions()
{
    // Holds back births alone. addParticles returns while the clock is paused, yet live particles
    // still age and move.
    _clock.setPaused(true);
    forEachSubEmitter([](ParticleSystemExtend* sub) { sub->pauseEmissions(); });
}

void ParticleSystemExtend::resumeEmissions()
{
    _clock.setPaused(false);
    forEachSubEmitter([](ParticleSystemExtend* sub) { sub->resumeEmissions(); });
}

void ParticleSystemExtend::forEachSubEmitter(const std::function<void(ParticleSystemExtend*)>& fn) const
{
    // Visits the direct sub-emitters. Deeper ones are reached because the methods called on each
    // copy walk its own sub-emitters in turn.
    for (const auto& entry : _subEmitters)
        for (const auto& sub : entry.second) fn(sub.get());
}

const ParticleSystemExtend::SubEmitterList& ParticleSystemExtend::getSubEmitters(const std::string& name) const
{
    // One shared empty list answers unknown names, so callers can loop over the result without a
    // check and the reference stays valid.
    static const SubEmitterList none;
    const auto found = _subEmitters.find(name);
    return found == _subEmitters.end() ? none : found->second;
}

void ParticleSystemExtend::addParticleSystem(const std::vector<std::string>& parts, int z)
{
    // Each call consumes one name. A first name already attached passes the rest to all its
    // copies: {"b", "c"} on an emitter with 3 copies of "b" gives every copy its own set of "c".
    if (parts.empty()) return;
    const auto attached = _subEmitters.find(parts[0]);
    if (attached != _subEmitters.end()) {
        // The name is attached and nothing is asked below it, so no second set of copies is made.
        if (parts.size() < 2) return;
        const std::vector<std::string> rest(parts.begin() + 1, parts.end());
        for (const auto& copy : attached->second) copy->addParticleSystem(rest, z);
        return;
    }
    const std::string namePath = _dataNamePath + kPathSeparator + parts[0];
    // A new name must be the last part and have data of its own. A longer path whose first name is
    // not attached is dropped.
    if (parts.size() != 1 || !ExtendParticleDataManager::getInstance().getParticleDataByNamePath(namePath)) return;
    SubEmitterList& copies = _subEmitters[parts[0]];
    // One copy per slot, live or not: a pool of 10 gets 10 copies. This is what lets the other
    // methods index the list with a particle's slot, and why a refresh leaves the pool size alone
    // once copies exist.
    for (int slot = 0; slot < _totalParticles; ++slot) {
        ParticleSystemQuadExtend* copy = ParticleSystemQuadExtend::create();
        copy->setName(namePath);
        copy->setOwner(getOwner());
        // Binding ends in a reset, so the pause below has to come after it.
        copy->initWithExtendParticalDataNamePath(namePath);
        // Its carrying particle resumes it when born on this slot.
        copy->pauseEmissions();
        addChild(copy, z);
        copies.push_back(copy);
    }
}

void ParticleSystemExtend::setGLProgramState(engine::GLProgramState* state)
{
    ParticleNode::setGLProgramState(state);
    forEachSubEmitter([state](ParticleSystemExtend* sub) { sub->setGLProgramState(state); });
}

void ParticleSystemExtend::setGLProgramState(const std::vector<std::string>& parts, std::size_t index,
                                             engine::GLProgramState* state)
{
    // index counts the names already used. With {"a", "b"} and index 1 the copies named "b" are
    // called with index 2, find no name left and take the state together with everything below
    // them.
    if (index >= parts.size()) {
        setGLProgramState(state);
        return;
    }
    for (const auto& sub : getSubEmitters(parts[index])) sub->setGLProgramState(parts, index + 1, state);
}

void ParticleSystemExtend::setScale(float scale)
{
    // The flag stays set until the next moveParticles has passed all live particles to
    // updateQuadWithParticle, and is cleared there.
    _transformDirty = true;
    ParticleNode::setScale(scale);
}

void ParticleSystemExtend::setScaleX(float scaleX)
{
    _transformDirty = true;
    ParticleNode::setScaleX(scaleX);
}

void ParticleSystemExtend::setScaleY(float scaleY)
{
    _transformDirty = true;
    ParticleNode::setScaleY(scaleY);
}

void ParticleSystemExtend::setRotation(float degrees)
{
    _transformDirty = true;
    ParticleNode::setRotation(degrees);
}

void ParticleSystemExtend::onEnter()
{
    ParticleNode::onEnter();
    // Bound emitters are scheduled from their reset on, before the sub-emitters they carry:
    // a carrier moves its particles before the emitters riding on them update.
    if (!engine::Director::getInstance().getScheduler()->isUpdateScheduled(this))
        scheduleUpdateWithPriority(kUpdatePriority);
    auto& all = allInstances();
    // The check keeps each emitter in the list at most once.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void ParticleSystemExtend::onExit()
{
    unscheduleUpdate();
    auto& all = allInstances();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    ParticleNode::onExit();
}

ParticleEmissionClock::Settings ParticleSystemExtend::clockSettings() const
{
    return {_duration, _loopForever, _loopCount, _continuous};
}

float ParticleSystemExtend::sampleEmitter(Line type)
{
    // Reads a line at the emitter's place in its own run: the clock's elapsed time out of
    // _duration.
    return _checkers[type].sample(_clock.getElapsed(), _duration);
}

float ParticleSystemExtend::sampleParticle(Line type, int index)
{
    // Reads a line at the particle's age. With a life of 4 seconds and 3 left, the line is sampled
    // at 1 out of 4.
    const float life = _particles.lifeAtBirth[at(index)];
    return _checkers[type].sample(life - _particles.timeToLive[at(index)], life);
}

float ParticleSystemExtend::scaleOf(Line type, int index)
{
    // Scale lines hold percent: 150 gives 1.5. Without a line the factor 1 changes nothing.
    return hasLine(type) ? sampleParticle(type, index) / 100.f : 1.f;
}

// --- The frame ---------------------------------------------------------------------------

void ParticleSystemExtend::update(float dt)
{
    if ((allPause_ && pauseStepTime_ < 1) || !_data) return;
    // Scaled once here, so emission, ageing and motion all slow down or speed up together.
    dt *= globleTimeScale_;
    // A finishing emitter may leave its parent (and lose its last reference) in this call.
    const engine::RefPtr<ParticleSystemExtend> self(this);
    // Births come before ageing, so a new particle already loses dt of its life and moves in the
    // frame it is born.
    if (_active) emit(dt);
    ageParticles(dt);
    // Comes between ageing and moving, so that moveParticles meets particles with time left to
    // live.
    removeDeadParticles();
    // An emitter that does not loop forever finishes once its pool is empty and its loops are
    // done. With 1 of 2 loops done and no live particle it carries on, as more may be born.
    if (_loopForever || _particleCount > 0 || _clock.getLoopsDone() < _loopCount)
        moveParticles(dt);
    else
        finish();
}

void ParticleSystemExtend::emit(float dt)
{
    const ParticleEmissionClock::Settings settings = clockSettings();
    const float amountLine = sampleEmitter(Line::EmissionAmount) * totalParticleCountFactor_;
    // Kept between 0 and the pool size: a line value of 300 with a factor of 0.5 and a pool of 100
    // gives 150, capped to 100.
    const int amount = std::min(_totalParticles, static_cast<int>(std::max(0.f, amountLine)));
    float interval = 0.f;
    const bool hasInterval = hasLine(Line::BurstInterval);
    if (hasInterval) interval = sampleEmitter(Line::BurstInterval);
    // Asked before the clock advances, so the count rests on the time reached by the last frame.
    // The free slots are passed in, and a null interval tells the clock that there is no burst
    // line.
    const int count = _clock.emissionCount(dt, amount, _life, _totalParticles - _particleCount,
                                           hasInterval ? &interval : nullptr, settings);
    if (count > 0) addParticles(count);

    // Read before the advance, so the pause is handed down in the one frame in which the clock
    // pauses itself and not in each frame of a paused emitter.
    const bool wasPaused = _clock.isPaused();
    const ParticleEmissionClock::Window window = _clock.advance(dt, settings);
    if (!_data->emitterEvents.empty()) {
        ParticleEmissionClock::forEachCrossedEvent(_data->emitterEvents, window,
                                                   [this](const EventData& event) { fireEvent(event, {}); });
    }
    // The last loop ended: the sub-emitters pause with it.
    if (!wasPaused && _clock.isPaused()) pauseEmissions();
}

void ParticleSystemExtend::fireEvent(const EventData& event, const engine::Vec2& point)
{
    ExtendParticleDataManager::getInstance().fireParticleEvent(event, this, getOwner(), point);
}

void ParticleSystemExtend::ageParticles(float dt)
{
    const bool events = !_data->particleEvents.empty();
    for (int i = 0; i < _particleCount; ++i) {
        const std::size_t k = at(i);
        _particles.timeToLive[k] -= dt;
        // A life of 0 has no percentage and would divide by zero below.
        if (events && _particles.lifeAtBirth[k] > 0.f) {
            // The age window this frame crossed, in percent of the particle's life; the
            // second life copy remembers the time to live of the last frame.
            const float life = _particles.lifeAtBirth[k];
            ParticleEmissionClock::Window window;
            window.crossed = true;
            // With a life of 2 seconds, 1.5 left last frame and 1 left now, the window runs from
            // 25 to 50 percent, so an event at 40 lies in it. In the frame of death it can pass
            // 100.
            window.fromPercent = (life - _particles.lifeAtBirthCopy[k]) * 100.f / life;
            window.toPercent = (life - _particles.timeToLive[k]) * 100.f / life;
            ParticleEmissionClock::forEachCrossedEvent(
                _data->particleEvents, window,
                [this, i](const EventData& event) { fireEvent(event, particlePositionInNode(i)); });
        }
        // Must follow the event check, because it moves the start of the next window to this
        // frame.
        _particles.lifeAtBirthCopy[k] = _particles.timeToLive[k];
    }
}

void ParticleSystemExtend::removeDeadParticles()
{
    int i = 0;
    while (i < _particleCount) {
        if (_particles.timeToLive[at(i)] > 0.f) {
            ++i;
            continue;
        }
        // Done while slot i still holds the dead particle, since the group is placed at its
        // position.
        if (!_data->deathGroupName.empty()) spawnDeathGroup(i);
        // The copy emits no more but stays in the list, ready for a particle born later on its
        // slot.
        for (auto& entry : _subEmitters) entry.second[at(i)]->pauseEmissions();
        // The last live particle fills the gap, which keeps the live slots contiguous without
        // shifting the rest. Of 5 particles with slot 1 dead, slot 4 moves to 1 and 4 remain; the
        // order of the particles is not kept.
        const int last = _particleCount - 1;
        if (i != last) {
            // The atlas index belongs to the slot and not to the particle, so it is put back after
            // the copy.
            const unsigned int atlas = _particles.atlasIndex[at(i)];
            _particles.copyParticle(i, last);
            _particles.atlasIndex[at(i)] = atlas;
            _frameShown[at(i)] = _frameShown[at(last)];
            // Swapped rather than copied: the last particle keeps the copies that ride on it, and
            // the dead one's copies wait behind the live range without any being lost or listed
            // twice.
            for (auto& entry : _subEmitters) std::swap(entry.second[at(i)], entry.second[at(last)]);
        }
        --_particleCount;
        // Slot i now holds the last particle: it is checked next.
    }
}

void ParticleSystemExtend::spawnDeathGroup(int index)
{
    ParticleGroup* group = ExtendParticleDataManager::getInstance().createParticleGroupByName(_data->deathGroupName);
    if (!group) return;
    group->setTag(kSpawnedGroupTag);
    // As a child of the emitter the group lives in its space, so the node position of the particle
    // can be set as it is.
    addChild(group);
    group->setCameraMask(getCameraMask());
    group->setPosition(particlePositionInNode(index));
}

void ParticleSystemExtend::finish()
{
    // Taken off the scheduler first, so an emitter that stays in the tree does not finish again
    // every frame.
    unscheduleUpdate();
    if (stoppedCallback) stoppedCallback(this);
    if (!_data->removeOnFinish) return;
    // Runs before the removal, while the node is still in the tree; the layer uses this call to
    // drop its pointer.
    if (finishedCallback) finishedCallback(this);
    // In the editor's debug mode the emitter is hidden and stays a child.
    if (ExtendParticleDataManager::getInstance().isEditorDebug())
        setVisible(false);
    else
        removeFromParent();
}

// The position type decides what particles are tied to. With 0 they are kept in world space and
// stay behind when the emitter moves; with 1 they are kept in the parent's space and follow the
// parent; with other values they move with the emitter itself.
engine::Mat4 ParticleSystemExtend::birthSpaceToNodeTransform() const
{
    if (_positionType == 0) return getWorldToNodeTransform();
    if (_positionType == 1) return getNodeToParentTransform().inverted();
    return engine::Mat4::identity();
}

engine::Vec2 ParticleSystemExtend::particlePositionInNode(int index) const
{
    // Builds the transform for a single particle. Loops over many particles build it once and call
    // the other form.
    return particlePositionInNode(index, birthSpaceToNodeTransform().toAffine());
}

engine::Vec2 ParticleSystemExtend::particlePositionInNode(int index, const engine::AffineTransform& birthToNode) const
{
    const std::size_t k = at(index);
    if (_positionType != 0 && _positionType != 1) return {_particles.posX[k], _particles.posY[k]};
    // The start point and the travelled offset add up in birth space before the mapping: born at
    // (100, 50) and moved by (5, 0), the particle is at (105, 50) there.
    return birthToNode.apply(
        {_particles.startPosX[k] + _particles.posX[k], _particles.startPosY[k] + _particles.posY[k]});
}

void ParticleSystemExtend::moveParticles(float dt)
{
    // Mode 0 steers by velocity and accelerations; other modes circle the centre at a changing
    // radius.
    const bool gravityMode = _emitterMode == 0;
    float gravityX = 0.f, gravityY = 0.f, radialScale = 1.f, tangentialScale = 1.f;
    if (gravityMode) {
        gravityX = sampleEmitter(Line::GravityX);
        gravityY = sampleEmitter(Line::GravityY);
        if (hasLine(Line::RadialAccelScale)) radialScale = sampleEmitter(Line::RadialAccelScale) / 100.f;
        if (hasLine(Line::TangentialAccelScale)) tangentialScale = sampleEmitter(Line::TangentialAccelScale) / 100.f;
    }
    const bool alphaLine = hasLine(Line::ParticleAlpha);
    const bool turnLine = hasLine(Line::DirectionTurn);
    const engine::AffineTransform birthToNode = birthSpaceToNodeTransform().toAffine();
    ParticleDataExtend& p = _particles;
    for (int i = 0; i < _particleCount; ++i) {
        const std::size_t k = at(i);
        const float movement = scaleOf(Line::MovementScale, i);
        if (gravityMode) {
            float radialX = 0.f, radialY = 0.f;
            const float length = std::sqrt(p.posX[k] * p.posX[k] + p.posY[k] * p.posY[k]);
            // A particle exactly at the origin has no outward direction; it gets no radial or
            // tangential pull instead of a division by zero.
            if (length > 0.f) {
                radialX = p.posX[k] / length;
                radialY = p.posY[k] / length;
            }
            // The outward direction turned by 90 degrees: (1, 0) becomes (0, 1). It has to be
            // computed before radialX and radialY are multiplied by their own acceleration.
            const float tangentialX = -radialY * p.tangentialAccel[k] * tangentialScale;
            const float tangentialY = radialX * p.tangentialAccel[k] * tangentialScale;
            radialX *= p.radialAccel[k] * radialScale;
            radialY *= p.radialAccel[k] * radialScale;
            p.dirX[k] += dt * (gravityX + radialX + tangentialX);
            p.dirY[k] += dt * (gravityY + radialY + tangentialY);
            // atan2 counts counterclockwise and the rotation is stored with the opposite sign: a
            // direction of (0, 1) gives -90.
            if (_rotationFollowsDirection) p.rotation[k] = -std::atan2(p.dirY[k], p.dirX[k]) * kRadiansToDegrees;
            const float turn = turnLine ? sampleParticle(Line::DirectionTurn, i) : 0.f;
            if (turn != 0.f) {
                const float c = std::cos(radians(turn));
                const float s = std::sin(radians(turn));
                // The old x is kept because dirX is overwritten before dirY needs it. A turn of 90
                // takes (1, 0) to (0, 1).
                const float x = p.dirX[k];
                p.dirX[k] = x * c - p.dirY[k] * s;
                p.dirY[k] = x * s + p.dirY[k] * c;
            }
            p.previousPosX[k] = p.posX[k];
            p.previousPosY[k] = p.posY[k];
            // The movement scale shortens the step and leaves the velocity alone, so accelerations
            // build up in full even while a particle is slowed.
            const float step = movement * dt * static_cast<float>(_speedFactor);
            p.posX[k] += step * p.dirX[k];
            p.posY[k] += step * p.dirY[k];
        } else {
            // Both values are in radians, converted by startRadius, despite the field's name.
            p.angle[k] += dt * p.degreesPerSecond[k];
            p.radius[k] += movement * dt * p.deltaRadius[k];
            p.previousPosX[k] = p.posX[k];
            p.previousPosY[k] = p.posY[k];
            // The centre is seen from the particle, hence the minus signs: angle 0 with radius 10
            // lies at (-10, 0).
            p.posX[k] = -std::cos(p.angle[k]) * p.radius[k];
            p.posY[k] = -std::sin(p.angle[k]) * p.radius[k] * static_cast<float>(_speedFactor);
        }
        const engine::Vec2 position = particlePositionInNode(i, birthToNode);
        for (auto& entry : _subEmitters) entry.second[k]->setPosition(position);

        p.colorR[k] += dt * p.deltaColorR[k];
        p.colorG[k] += dt * p.deltaColorG[k];
        p.colorB[k] += dt * p.deltaColorB[k];
        p.colorA[k] += dt * p.deltaColorA[k];
        // The alpha line overrides the faded alpha of this frame: 51 gives 0.2. A negative sample
        // leaves the faded value in place.
        if (alphaLine) {
            const float alpha = sampleParticle(Line::ParticleAlpha, i);
            if (alpha >= 0.f) p.colorA[k] = alpha / 255.f;
        }
        if (_separateSize) {
            // A shrinking particle stops at 0 and does not turn negative.
            p.sizeX[k] = std::max(0.f, p.sizeX[k] + dt * p.deltaSizeX[k]);
            p.sizeY[k] = std::max(0.f, p.sizeY[k] + dt * p.deltaSizeY[k]);
        } else {
            p.size[k] = std::max(0.f, p.size[k] + dt * p.deltaSize[k]);
        }
        p.rotation[k] += dt * p.deltaRotation[k];

        int frame = _frameShown[k];
        if (_dynamicTexture && !_dynamicTexture->frames.empty()) {
            DynamicFrameState state{p.dynamicFrameSlot[k], p.dynamicFrameCounter[k]};
            const int shown = advanceDynamicFrame(*_dynamicTexture, state);
            p.dynamicFrameSlot[k] = state.slot;
            p.dynamicFrameCounter[k] = state.counter;
            // A negative result means no new frame, and the one shown last is drawn again.
            if (shown >= 0) frame = _frameShown[k] = shown;
        }
        updateQuadWithParticle(i, position, frame);
    }
    _transformDirty = false;
    postStep();
}

void ParticleSystemExtend::updateQuadWithParticle(int, const engine::Vec2&, int) {}

// --- New particles -----------------------------------------------------------------------

void ParticleSystemExtend::addParticles(int count)
{
    // Fills the new slots in stages that build on each other. Lives come first, as colours, sizes,
    // spins and radii turn their change into a rate per second with them; the sub-emitters come
    // last, as they take over finished positions and colours. All stages share one random
    // sequence, so swapping two of them changes the values drawn.
    if (_clock.isPaused() || !_data) return;
    count = std::min(count, _totalParticles - _particleCount);
    if (count <= 0) return;
    ParticleRandom random = ParticleRandom::fromPlatform();
    const ExtendParticleData& data = *_data;
    ParticleDataExtend& p = _particles;

    _angle = sampleEmitter(Line::Angle);
    _angleVariance = sampleEmitter(Line::AngleVariance);
    _life = sampleEmitter(Line::Life);
    _lifeVariance = sampleEmitter(Line::LifeVariance);
    // With 20 live particles and 5 new ones the loops below cover slots 20 to 24.
    const int first = _particleCount;
    _particleCount += count;

    for (int i = first; i < _particleCount; ++i) {
        const std::size_t k = at(i);
        // A life of 2 with a variance of 0.5 gives 1.5 up to 2.5. One clamped to 0 is removed by
        // the same update that created it.
        const float life = std::max(0.f, random.around(_life, _lifeVariance));
        p.timeToLive[k] = p.lifeAtBirth[k] = p.lifeAtBirthCopy[k] = life;
        _frameShown[k] = -1;
        if (_dynamicTexture && !_dynamicTexture->frames.empty()) {
            // The generator is handed over just for a random start frame, so a fixed start draws
            // nothing from the sequence.
            const DynamicFrameState state =
                startDynamicFrame(*_dynamicTexture, _dynamicTexture->randomStartFrame ? &random : nullptr);
            p.dynamicFrameSlot[k] = state.slot;
            p.dynamicFrameCounter[k] = state.counter;
        } else {
            p.dynamicFrameSlot[k] = 0;
            p.dynamicFrameCounter[k] = 0;
        }
    }

    // Half the zone's size to either side: a width of 100 gives 50.
    const engine::Vec2 variance(sampleEmitter(Line::ZoneWidth) / 2.f, sampleEmitter(Line::ZoneHeight) / 2.f);
    const ParticleCustomCreateZoneData* zone =
        data.zoneType == 2 ? ExtendParticleDataManager::getInstance().getRandomCustomParticleCreateZoneData(data.customZoneName)
                           : nullptr;
    for (int i = first; i < _particleCount; ++i) {
        const std::size_t k = at(i);
        engine::Vec2 position(p.posX[k], p.posY[k]);
        if (emissionZonePoint(data, zone, _sourcePosition, variance, random, position)) {
            p.posX[k] = position.x;
            p.posY[k] = position.y;
        }
        // Starts equal to the position, so the slot's former particle leaves no trace of its
        // movement.
        p.previousPosX[k] = p.posX[k];
        p.previousPosY[k] = p.posY[k];
    }

    startColors(first, count, random);
    startSizesAndSpins(first, count, random);

    // The emitter's place at birth, in the space birthSpaceToNodeTransform maps from. It is stored
    // per particle, so a later move of the emitter does not shift it; other position types store
    // (0, 0) and do not read it.
    engine::Vec2 start;
    if (_positionType == 0)
        start = convertToWorldSpace(engine::Vec2());
    else if (_positionType == 1)
        start = getPosition();
    for (int i = first; i < _particleCount; ++i) {
        p.startPosX[at(i)] = start.x;
        p.startPosY[at(i)] = start.y;
    }

    if (_emitterMode == 0)
        startGravity(first, count, random);
    else
        startRadius(first, count, random);
    startSubEmitters(first, count);
}

void ParticleSystemExtend::startColors(int first, int count, ParticleRandom& random)
{
    std::array<float, 16> values{};
    bool anyLine = false;
    // Relies on the 16 colour lines following StartColorR without a gap in the enum.
    for (int c = 0; c < 16; ++c) {
        const auto type = static_cast<Line>(Line::StartColorR + c);
        anyLine = anyLine || hasLine(type);
        values[at(c)] = sampleEmitter(type);
    }
    const ParticleColorSetting setting = ParticleColorSetting::fromTimeLines(values, anyLine);
    // A local copy, since sources keeps pointers that must stay valid throughout the loop.
    ParticleColorState inheritedState{_inherited.color, _inherited.colorDelta};
    ParticleColorSources sources;
    if (_inherited.hasColor) {
        sources.inherited = &inheritedState;
        sources.inheritedDelta = &_inherited.colorDelta;
    }
    engine::Color4F batchStart;
    ParticleDataExtend& p = _particles;
    for (int i = first; i < first + count; ++i) {
        const std::size_t k = at(i);
        // The first particle draws its own colour; the pointer is set from the second one on, when
        // batchStart has been filled.
        if (_data->oneColorPerBatch && i > first) sources.batchStart = &batchStart;
        const ParticleColorState state = newParticleColor(setting, _data->endColorMode, p.lifeAtBirth[k], sources, random);
        if (i == first) batchStart = state.color;
        p.colorR[k] = state.color.r;
        p.colorG[k] = state.color.g;
        p.colorB[k] = state.color.b;
        p.colorA[k] = state.color.a;
        p.deltaColorR[k] = state.delta.r;
        p.deltaColorG[k] = state.delta.g;
        p.deltaColorB[k] = state.delta.b;
        p.deltaColorA[k] = state.delta.a;
    }
}

void ParticleSystemExtend::startSizesAndSpins(int first, int count, ParticleRandom& random)
{
    // Expects four lines in a row: start, its variance, end, its variance.
    const auto range = [this](Line from) {
        return ParticleSizeRange{sampleEmitter(from), sampleEmitter(static_cast<Line>(from + 1)),
                                 sampleEmitter(static_cast<Line>(from + 2)), sampleEmitter(static_cast<Line>(from + 3))};
    };
    const ParticleSizeRange single = _separateSize ? ParticleSizeRange{} : range(Line::StartSize);
    const ParticleSizeRange rangeX = _separateSize ? range(Line::StartSizeX) : ParticleSizeRange{};
    const ParticleSizeRange rangeY = _separateSize ? range(Line::StartSizeY) : ParticleSizeRange{};
    const ParticleSpinRange spin{sampleEmitter(Line::StartSpin),  sampleEmitter(Line::StartSpinVariance),
                                 sampleEmitter(Line::EndSpin),    sampleEmitter(Line::EndSpinVariance),
                                 sampleEmitter(Line::SpinOffset), sampleEmitter(Line::SpinOffsetVariance)};
    const bool keep = _data->keepStartSize;
    float firstSize = 0.f, firstX = 0.f, firstY = 0.f;
    ParticleDataExtend& p = _particles;
    for (int i = first; i < first + count; ++i) {
        const std::size_t k = at(i);
        const float life = p.lifeAtBirth[k];
        // Shares just the start size. Each particle still draws its own end size, so the sizes of
        // one batch drift apart unless the start size is kept.
        const bool copyFirst = _data->oneSizePerBatch && i > first;
        if (_separateSize) {
            const ParticleSizeState x = newParticleSize(rangeX, keep, life, copyFirst ? &firstX : nullptr, random);
            const ParticleSizeState y = newParticleSize(rangeY, keep, life, copyFirst ? &firstY : nullptr, random);
            if (i == first) {
                firstX = x.size;
                firstY = y.size;
            }
            p.sizeX[k] = x.size;
            p.deltaSizeX[k] = x.delta;
            p.sizeY[k] = y.size;
            p.deltaSizeY[k] = y.delta;
        } else {
            const ParticleSizeState s = newParticleSize(single, keep, life, copyFirst ? &firstSize : nullptr, random);
            if (i == first) firstSize = s.size;
            p.size[k] = s.size;
            p.deltaSize[k] = s.delta;
        }
        const ParticleSpinState turn = newParticleSpin(spin, life, random);
        p.rotation[k] = turn.rotation;
        p.deltaRotation[k] = turn.delta;
    }
}

void ParticleSystemExtend::startGravity(int first, int count, ParticleRandom& random)
{
    const float speed = sampleEmitter(Line::Speed);
    const float speedVariance = sampleEmitter(Line::SpeedVariance);
    const float radial = sampleEmitter(Line::RadialAccel);
    const float radialVariance = sampleEmitter(Line::RadialAccelVariance);
    const float tangential = sampleEmitter(Line::TangentialAccel);
    const float tangentialVariance = sampleEmitter(Line::TangentialAccelVariance);
    const bool fan = _data->fanBatch;
    float fanAngle = 0.f, spread = 0.f, jitter = 0.f;
    if (fan) {
        // One direction for the whole batch; the particles are then spread around it. Inherited
        // direction and speed are not used in this case.
        fanAngle = random.around(_angle, _angleVariance);
        spread = sampleEmitter(Line::FanSpread);
        jitter = sampleEmitter(Line::FanJitter);
    }
    ParticleDataExtend& p = _particles;
    for (int i = first; i < first + count; ++i) {
        const std::size_t k = at(i);
        p.radialAccel[k] = random.around(radial, radialVariance);
        p.tangentialAccel[k] = random.around(tangential, tangentialVariance);
        float angle = 0.f; // radians
        float particleSpeed = 0.f;
        if (!fan) {
            // The inherited angle is already in radians, while the sampled one is in degrees.
            angle = _inherited.hasDirection ? _inherited.angle : radians(random.around(_angle, _angleVariance));
            particleSpeed = _inherited.hasSpeed ? _inherited.speed : random.around(speed, speedVariance);
        } else {
            float degrees = fanAngle;
            // Even steps from the lower edge: around 90 with a spread of 30, 4 particles get 60,
            // 75, 90 and 105. Leaving out the upper edge means that a spread of 180 fills the
            // circle without the first and last direction meeting.
            if (spread != 0.f) degrees = fanAngle - spread + 2.f * spread * static_cast<float>(i - first) / static_cast<float>(count);
            angle = radians(random.around(degrees, jitter));
            particleSpeed = random.around(speed, speedVariance);
        }
        p.dirX[k] = std::cos(angle) * particleSpeed;
        p.dirY[k] = std::sin(angle) * particleSpeed;
        // Replaces the start spin written by startSizesAndSpins, so it has to run after it.
        if (_rotationFollowsDirection) p.rotation[k] = -angle * kRadiansToDegrees;
        // Hands direction and speed to the copies on the same slot before startSubEmitters lets
        // them emit. The radius mode passes on neither.
        for (auto& entry : _subEmitters) {
            ParticleSystemExtend* sub = entry.second[k].get();
            const ExtendParticleData* subData = sub->_data;
            if (!subData) continue;
            if (subData->inheritDirection) {
                sub->_inherited.hasDirection = true;
                sub->_inherited.angle = angle;
            }
            if (subData->inheritSpeed) {
                sub->_inherited.hasSpeed = true;
                sub->_inherited.speed = particleSpeed;
            }
        }
    }
}

void ParticleSystemExtend::startRadius(int first, int count, ParticleRandom& random)
{
    const float startRadius = sampleEmitter(Line::StartRadius);
    const float startVariance = sampleEmitter(Line::StartRadiusVariance);
    const float endRadius = sampleEmitter(Line::EndRadius);
    const float endVariance = sampleEmitter(Line::EndRadiusVariance);
    const float perSecond = sampleEmitter(Line::RotatePerSecond);
    const float perSecondVariance = sampleEmitter(Line::RotatePerSecondVariance);
    ParticleDataExtend& p = _particles;
    for (int i = first; i < first + count; ++i) {
        const std::size_t k = at(i);
        const float life = p.lifeAtBirth[k];
        p.radius[k] = random.around(startRadius, startVariance);
        const float end = random.around(endRadius, endVariance);
        // An end radius line of exactly -1 keeps the start radius. The sampled value is tested,
        // not the drawn one, so the variance cannot hide it. From 50 to 10 over 2 seconds the
        // change is -20 per second.
        p.deltaRadius[k] = (endRadius == -1.f || life <= 0.f) ? 0.f : (end - p.radius[k]) / life;
        p.angle[k] = radians(random.around(_angle, _angleVariance));
        p.degreesPerSecond[k] = radians(random.around(perSecond, perSecondVariance));
    }
}

void ParticleSystemExtend::startSubEmitters(int first, int count)
{
    if (_subEmitters.empty()) return;
    const engine::AffineTransform birthToNode = birthSpaceToNodeTransform().toAffine();
    ParticleDataExtend& p = _particles;
    for (int i = first; i < first + count; ++i) {
        const std::size_t k = at(i);
        for (auto& entry : _subEmitters) {
            ParticleSystemExtend* sub = entry.second[k].get();
            // Placed before it may emit, so its first particles appear at the new carrier and not
            // where the slot's former particle died.
            sub->setPosition(particlePositionInNode(i, birthToNode));
            sub->resumeEmissions();
            if (sub->_data && sub->_data->inheritColor) {
                // The carrier's colour and its change as they are at birth; later changes of the
                // carrier are not passed on.
                sub->_inherited.hasColor = true;
                sub->_inherited.color = {p.colorR[k], p.colorG[k], p.colorB[k], p.colorA[k]};
                sub->_inherited.colorDelta = {p.deltaColorR[k], p.deltaColorG[k], p.deltaColorB[k], p.deltaColorA[k]};
            }
        }
    }
}

} // namespace cc
