/*
 * Tracks the emitters of one layer and passes resets, pauses, program states and name paths down
 * to them. addEmitter ties both callbacks of an emitter to the layer, so news travels upward: the
 * emitter reports its end, the layer lowers a counter, and at 0 it calls its own callback. Paths
 * arrive as lists of names whose first entry picks the emitter and whose rest is resolved among
 * its sub-emitters.
 */
#include "qenCore/particle/ParticleLayer.h"

#include "qenCore/particle/ExtendParticleDataManager.h"
#include "qenCore/particle/ParticleSystemExtend.h"

#include <utility>

namespace cc {

ParticleLayer::ParticleLayer(std::string name, std::string groupName) : _groupName(std::move(groupName))
{
    setName(name);
}

void ParticleLayer::addEmitter(const std::string& name, ParticleSystemExtend* emitter)
{
    if (!emitter) return;
    addChild(emitter, emitter->getLocalZOrder());
    _emitters[name] = emitter;
    emitter->finishedCallback = [this](engine::Node* node) { emitterFinished(node); };
    emitter->stoppedCallback = [this](engine::Node*) { emitterStopped(); };
    ++_aliveEmitters;
    ++_emitterTotal;
    ++_runningEmitters;
}

ParticleSystemExtend* ParticleLayer::getEmitter(const std::string& name) const
{
    const auto found = _emitters.find(name);
    return found == _emitters.end() ? nullptr : found->second;
}

void ParticleLayer::emitterFinished(engine::Node* emitter)
{
    --_aliveEmitters;
    // The callback delivers the node and not its name, so the entry is found by pointer. It has to
    // leave the map here, because the emitter removes itself from its parent right after this call
    // and later walks would use a dead pointer.
    for (auto it = _emitters.begin(); it != _emitters.end(); ++it) {
        if (it->second == emitter) {
            _emitters.erase(it);
            break;
        }
    }
    if (_aliveEmitters == 0 && finishedCallback) finishedCallback(this);
}

void ParticleLayer::emitterStopped()
{
    --_runningEmitters;
    if (_runningEmitters == 0 && stoppedCallback) stoppedCallback(this);
}

void ParticleLayer::reset()
{
    // Ends the path action of the previous run first, so that two of them do not move the layer at
    // once.
    stopActionByTag(ExtendParticleDataManager::kPathActionTag);
    if (!_pathName.empty()) ExtendParticleDataManager::getInstance().runPathToNode(_pathName, this);
    for (const auto& entry : _emitters) entry.second->resetSystem();
    _runningEmitters = _emitterTotal;
}

void ParticleLayer::setPauseEmissions(bool paused)
{
    for (const auto& entry : _emitters) {
        if (paused)
            entry.second->pauseEmissions();
        else
            entry.second->resumeEmissions();
    }
}

void ParticleLayer::addParticleSystem(const std::vector<std::string>& parts, int z)
{
    // Needs the emitter and at least one name below it: {"a", "b"} sends {"b"} to emitter "a".
    if (parts.size() < 2) return;
    ParticleSystemExtend* emitter = getEmitter(parts[0]);
    if (emitter) emitter->addParticleSystem(std::vector<std::string>(parts.begin() + 1, parts.end()), z);
}

void ParticleLayer::refreshParticleSystemBaseOptions(const std::vector<std::string>& parts)
{
    if (parts.empty()) return;
    ParticleSystemExtend* emitter = getEmitter(parts[0]);
    if (!emitter) return;
    // Down the sub-emitter names to the copies the path names.
    std::vector<ParticleSystemExtend*> level{emitter};
    // Each name replaces the level by the matching copies of all its members. For {"a", "b", "c"}
    // with 3 copies of "b" holding 2 of "c" each, the level grows from 1 to 3 to 6; an unknown
    // name empties it and nothing is refreshed.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::vector<ParticleSystemExtend*> next;
        for (ParticleSystemExtend* system : level)
            for (const auto& sub : system->getSubEmitters(parts[i])) next.push_back(sub.get());
        level = std::move(next);
    }
    for (ParticleSystemExtend* system : level) system->refreshBaseOptionsFromExtendParticleData();
}

void ParticleLayer::setGLProgramState(engine::GLProgramState* state)
{
    for (const auto& entry : _emitters) entry.second->setGLProgramState(state);
}

} // namespace cc
