/*
 * Keeps a set of named layers, hands control calls down to them and learns of their end through
 * callbacks. One count follows the layers still running and leads to the stopped callback; another
 * follows those not yet finished and leads to the group being hidden and usually removed from its
 * parent.
 */
#include "qenCore/particle/ParticleGroup.h"

#include "qenCore/particle/ExtendParticleDataManager.h"
#include "qenCore/particle/ParticleLayer.h"
#include "qenCore/particle/ParticleSystemExtend.h"
#include "qenCore/tools/Tools.h"

#include <utility>

namespace cc {

ParticleGroup::ParticleGroup(const std::string& name)
{
    setName(name);
}

// A layer added with countRunning false still holds back the group's finish, but its stop is not
// counted and isRunning() ignores it.
void ParticleGroup::addLayer(ParticleLayer* layer, bool countRunning)
{
    if (!layer) return;
    addChild(layer, layer->getLocalZOrder());
    _layers[layer->getName()] = layer;
    layer->finishedCallback = [this](engine::Node*) { layerFinished(); };
    ++_aliveLayers;
    if (!countRunning) return;
    layer->stoppedCallback = [this](engine::Node*) { layerStopped(); };
    ++_layerTotal;
    ++_runningLayers;
}

ParticleLayer* ParticleGroup::getParticleLayer(const std::string& name) const
{
    const auto found = _layers.find(name);
    return found == _layers.end() ? nullptr : found->second;
}

void ParticleGroup::layerStopped()
{
    --_runningLayers;
    // Reached when the last counted layer stops; reset() refills the count for the next run.
    if (_runningLayers == 0 && stoppedCallback) stoppedCallback(this);
}

void ParticleGroup::layerFinished()
{
    --_aliveLayers;
    if (_aliveLayers != 0) return;
    const bool editor = ExtendParticleDataManager::getInstance().isEditorDebug();
    if (!editor && finishedCallback) finishedCallback(this);
    // Hidden at once, since removal waits for the queue. A group with the spawned tag is removed
    // in the editor as well.
    ParticleNode::setVisible(false);
    // The editor keeps its own groups on screen, hidden, to play them again.
    if (editor && getTag() != ParticleSystemExtend::kSpawnedGroupTag) return;
    // Not now: the last emitter is inside its own update. The watcher tells whether the
    // group still exists when the queue runs.
    const std::weak_ptr<char> watcher = _watcher;
    Tools::pushFunctionToMainThread([watcher, this] {
        if (!watcher.expired()) removeFromParent();
    });
}

void ParticleGroup::reset()
{
    // Stopped first so that a replay does not run the old path action beside the new one.
    stopActionByTag(ExtendParticleDataManager::kPathActionTag);
    if (!_pathName.empty()) ExtendParticleDataManager::getInstance().runPathToNode(_pathName, this);
    for (const auto& entry : _layers) entry.second->reset();
    // Set after the loop, so stops reported while the layers reset cannot lower the new count.
    _runningLayers = _layerTotal;
}

void ParticleGroup::setVisible(bool visible)
{
    ParticleNode::setVisible(visible);
    // Showing the group restarts it, even if it was already visible.
    if (visible) reset();
}

void ParticleGroup::setPauseEmissions(bool paused)
{
    if (paused == _emissionsPaused) return;
    _emissionsPaused = paused;
    for (const auto& entry : _layers) entry.second->setPauseEmissions(paused);
}

bool ParticleGroup::isRunning() const
{
    return !_layers.empty() && _runningLayers > 0;
}

// For a group named fire, the path fire\glow\spark finds layer glow and leaves spark in `rest`.
// When no layer matches, `rest` is not touched.
ParticleLayer* ParticleGroup::routeToLayer(const std::string& path, std::vector<std::string>& rest) const
{
    const std::vector<std::string> parts = Tools::split(path, "\\");
    if (parts.size() < 2 || parts[0] != getName()) return nullptr;
    ParticleLayer* layer = getParticleLayer(parts[1]);
    if (layer) rest.assign(parts.begin() + 2, parts.end());
    return layer;
}

void ParticleGroup::addParticleSystem(const std::string& path, const std::string& name)
{
    std::vector<std::string> rest;
    ParticleLayer* layer = routeToLayer(path, rest);
    if (!layer) return;
    if (!name.empty()) rest.push_back(name);
    // The z-order the editor gave the sub-emitter.
    std::vector<std::string> full = Tools::split(path, "\\");
    if (!name.empty()) full.push_back(name);
    // The editor data is looked up by the full path from the group down, while the layer takes the
    // part below itself; without data the z-order is 0.
    const ParticleEmitterEditorData* editor = ExtendParticleDataManager::getInstance().getParticleEmitterEditorData(full);
    layer->addParticleSystem(rest, editor ? editor->zOrder : 0);
}

void ParticleGroup::refreshParticleSystemBaseOptions(const std::string& path)
{
    std::vector<std::string> rest;
    if (ParticleLayer* layer = routeToLayer(path, rest)) layer->refreshParticleSystemBaseOptions(rest);
}

void ParticleGroup::setGLProgramState(engine::GLProgramState* state)
{
    for (const auto& entry : _layers) entry.second->setGLProgramState(state);
}

void ParticleGroup::setGLProgramState(const std::string& path, engine::GLProgramState* state)
{
    // Unlike the paths above, this one is split at slashes and starts at the layer:
    // glow/spark/tail finds layer glow, then emitter spark.
    const std::vector<std::string> parts = Tools::split(path, "/");
    ParticleLayer* layer = getParticleLayer(parts[0]);
    if (!layer) return;
    if (parts.size() == 1) {
        layer->setGLProgramState(state);
        return;
    }
    ParticleSystemExtend* emitter = layer->getEmitter(parts[1]);
    // Index 2 is the first part not used up here.
    if (emitter) emitter->setGLProgramState(parts, 2, state);
}

} // namespace cc
