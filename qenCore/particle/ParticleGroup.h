#pragma once

#include "qenCore/particle/ParticleNode.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GLProgramState;
}

namespace cc {

class ParticleLayer;

// A particle effect of the editor, shown by adding it to a node: named layers of emitters
// (built by ExtendParticleDataManager::createParticleGroupByName). The group counts its
// layers: when the last one has finished it calls its finished callback, hides and leaves
// its parent at the start of the next frame (the removal is skipped if the group is gone by
// then); when the last one has stopped it calls its stopped callback.
class ParticleGroup : public CreateT<ParticleGroup, ParticleNode> {
public:
    using Callback = std::function<void(engine::Node*)>;

    Callback finishedCallback;
    Callback stoppedCallback;

    const std::string& getPathName() const { return _pathName; }
    void setPathName(const std::string& pathName) { _pathName = pathName; }

    // Adds a layer as a child. `counted`: its finished and stopped callbacks report to the
    // group and it counts as alive and running; otherwise only its finishing is counted.
    void addLayer(ParticleLayer* layer, bool countRunning);
    ParticleLayer* getParticleLayer(const std::string& name) const;
    const std::map<std::string, ParticleLayer*>& getLayers() const { return _layers; }

    int getAliveLayerCount() const { return _aliveLayers; }
    int getLayerTotal() const { return _layerTotal; }
    int getRunningLayerCount() const { return _runningLayers; }

    // Restarts the effect: the path runs again, every layer is reset and all count as running.
    void reset();
    // Making the group visible also restarts it.
    void setVisible(bool visible) override;
    // Pauses or resumes every emitter; nothing happens when the value is unchanged.
    void setPauseEmissions(bool paused);
    bool isEmissionsPaused() const { return _emissionsPaused; }
    // False without layers; otherwise whether any layer still runs.
    bool isRunning() const;

    // `path` = group, layer, emitter (and sub-emitter) names joined with "\\"; `name` is the
    // sub-emitter to attach below it. The sub-emitter's z-order is its description's.
    void addParticleSystem(const std::string& path, const std::string& name);
    // Refreshes the base options of the emitter (or sub-emitters) at `path`.
    void refreshParticleSystemBaseOptions(const std::string& path);

    // Every layer's emitters draw with `state`; the second form takes "layer" (that layer's
    // emitters) or "layer/emitter/sub..." split at "/".
    void setGLProgramState(engine::GLProgramState* state) override;
    void setGLProgramState(const std::string& path, engine::GLProgramState* state);

protected:
    friend class CreateSimpleT<ParticleGroup, ParticleNode>;
    explicit ParticleGroup(const std::string& name);

private:
    void layerFinished();
    void layerStopped();
    // The layer a "\\" path goes to (its first part must be this group's name), with the
    // parts below the layer; null when the path does not lead to a layer.
    ParticleLayer* routeToLayer(const std::string& path, std::vector<std::string>& rest) const;

    std::string _pathName;
    int32_t _aliveLayers = 0;
    int32_t _layerTotal = 0;
    int32_t _runningLayers = 0;
    std::map<std::string, ParticleLayer*> _layers;
    bool _emissionsPaused = false;
    // Expires with the group: a removal posted for the next frame checks it first.
    std::shared_ptr<char> _watcher = std::make_shared<char>(0);
};

} // namespace cc
