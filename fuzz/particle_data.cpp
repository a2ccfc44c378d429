// Random bytes as the particle editor's export ("ParticleEx/particle.bin").
#include "qenCore/data/InputStream.h"
#include "qenCore/particle/ExtendParticleDataManager.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Walks a tree the way the groups will: every emitter's description and sub-emitters.
std::size_t visit(const cc::ExtendParticleDataManager& manager, const cc::ParticleEmitterEditorData& emitter)
{
    // Looked up by the path the emitter itself stores, so a path that does not lead back to a
    // description counts as 0 and the walk goes on.
    std::size_t seen = manager.getParticleDataByNamePath(emitter.fullPath) ? 1 : 0;
    for (const auto& child : emitter.children) seen += visit(manager, child.second);
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cc::InputStream stream(std::vector<unsigned char>(data, data + size));
    cc::ExtendParticleDataManager manager;
    manager.initWithStream(stream);
    std::size_t seen = 0;
    for (const std::string& name : {std::string(), std::string("a"), std::string("\\")}) {
        if (const cc::ParticleGroupEditorData* group = manager.getParticleGroupEditorData(name)) {
            for (const auto& layer : group->layers) {
                for (const auto& emitter : layer.second.emitters) seen += visit(manager, emitter.second);
            }
        }
        seen += manager.getPathData(name).points.size();
        // Comes last in the pass, after the final read through group. For the name a the path is
        // a\a\a, and the next name then meets a manager that has been through this deletion.
        manager.DeleteParticleEditorDataByPath(name + "\\" + name + "\\" + name);
    }
    // A volatile store counts as a visible effect, so the total, and with it the lookups, is not
    // dropped as unused.
    static volatile std::size_t sink;
    sink = seen;
    return 0;
}
