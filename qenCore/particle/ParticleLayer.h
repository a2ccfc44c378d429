#pragma once

#include "qenCore/particle/ParticleNode.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GLProgramState;
}

namespace cc {

class ParticleSystemExtend;

// A named layer of a particle group: it holds emitters by name and counts them. An emitter
// that finishes lowers the alive counter (and leaves the map), one that stops lowers the
// running counter; when a counter reaches 0 the layer calls its finished or stopped
// callback, which the group set when it built the layer.
class ParticleLayer : public CreateSimpleT<ParticleLayer, ParticleNode> {
public:
    using Callback = std::function<void(engine::Node*)>;

    Callback finishedCallback;
    Callback stoppedCallback;

    const std::string& getGroupName() const { return _groupName; }
    // The editor path the layer moves along (empty = none).
    const std::string& getPathName() const { return _pathName; }
    void setPathName(const std::string& pathName) { _pathName = pathName; }

    // Adds a bound emitter under `name` as a child, counting it in all three counters; its
    // finished and stopped callbacks report to this layer.
    void addEmitter(const std::string& name, ParticleSystemExtend* emitter);
    ParticleSystemExtend* getEmitter(const std::string& name) const;
    const std::map<std::string, ParticleSystemExtend*>& getEmitters() const { return _emitters; }

    int getAliveEmitterCount() const { return _aliveEmitters; }
    int getEmitterTotal() const { return _emitterTotal; }
    int getRunningEmitterCount() const { return _runningEmitters; }

    // Runs the layer's path again, resets every emitter and counts them all as running.
    void reset();
    // Pauses or resumes the emissions of every emitter.
    void setPauseEmissions(bool paused);
    // parts = emitter name, then the sub-emitter names below it.
    void addParticleSystem(const std::vector<std::string>& parts, int z);
    void refreshParticleSystemBaseOptions(const std::vector<std::string>& parts);
    // Every emitter draws with `state`.
    void setGLProgramState(engine::GLProgramState* state) override;

protected:
    friend class CreateSimpleT<ParticleLayer, ParticleNode>;
    ParticleLayer(std::string name, std::string groupName);

private:
    void emitterFinished(engine::Node* emitter);
    void emitterStopped();

    std::string _groupName;
    std::string _pathName;
    std::map<std::string, ParticleSystemExtend*> _emitters;
    int32_t _aliveEmitters = 0;
    int32_t _emitterTotal = 0;
    int32_t _runningEmitters = 0;
};

} // namespace cc
