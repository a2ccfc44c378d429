// Particle effects stepped and drawn frame by frame on virtual time, with the recording
// renderer: ten groups of three emitters of 100 particles each (the board's busy moments),
// one emitter of 1,000 particles, and one group of 20 emitters.
#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "qenCore/particle/ExtendParticleDataManager.h"
#include "qenCore/particle/ParticleGroup.h"
#include "qenCore/particle/ParticleSystemQuadExtend.h"
#include "tests/support/ParticleEffectFixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testsupport::constantLine;
using testsupport::Dec;
using testsupport::ParticleFile;

// A looping emitter that keeps `capacity` particles alive: `capacity` per second-long
// life, moving out at 60 units per second under a little gravity, with size, spin and
// colour variances so every field is computed.
ParticleFile::Description busyEmitter(const std::string& namePath, int capacity)
{
    ParticleFile::Description d = testsupport::emitterDescription(namePath, true, Dec(capacity), Dec(1), capacity);
    d.loopForever = true;
    for (const auto& line : {constantLine(4, Dec(180)), constantLine(6, Dec(-30)), constantLine(7, Dec(60)),
                             constantLine(8, Dec(20)), constantLine(10, Dec(40)), constantLine(11, Dec(40)),
                             constantLine(25, Dec(4)), constantLine(40, Dec(90)), constantLine(41, Dec(180)),
                             constantLine(47, Dec(60)), constantLine(54, Dec(0))})
        d.timeLines.push_back(line);
    return d;
}

// Group "fx" with `emitters` emitters of `capacity` particles each.
ParticleFile effectFile(int emitters, int capacity)
{
    ParticleFile file;
    std::vector<ParticleFile::Emitter> tree;
    for (int i = 0; i < emitters; ++i) {
        const std::string name = "e" + std::to_string(i);
        tree.push_back({name, Dec(0), Dec(0), 0, "", {}});
        file.descriptions.push_back(busyEmitter("fx\\main\\" + name, capacity));
    }
    file.groups = {testsupport::groupOf("fx", tree)};
    return file;
}

// A scene with `groups` copies of group "fx", run until their pools are full; each
// iteration is one frame (emission, movement, quads and drawing).
void runGroups(benchmark::State& state, int groups, int emitters, int capacity)
{
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    srand48(1);
    engine::NullRenderer renderer;
    director.setRenderer(&renderer);
    if (!testsupport::loadParticleFile(effectFile(emitters, capacity))) {
        state.SkipWithError("particle file did not load");
        return;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    director.runWithScene(scene);
    for (int g = 0; g < groups; ++g) {
        cc::ParticleGroup* group = cc::ExtendParticleDataManager::getInstance().createParticleGroupByName("fx");
        group->setPosition(60.f * static_cast<float>(g), 400.f);
        scene->addChild(group);
    }
    director.runFrames(90);
    for (auto _ : state) {
        director.stepFrame();
        benchmark::DoNotOptimize(renderer.getRecords().size());
    }
    const auto particles = static_cast<double>(renderer.getQuads().size());
    state.counters["particles"] = particles;
    state.counters["particles/s"] = benchmark::Counter(particles, benchmark::Counter::kIsIterationInvariantRate);
    scene = nullptr;
    director.setRenderer(nullptr);
    director.reset();
}

void TenGroupsOfThreeEmitters(benchmark::State& state)
{
    runGroups(state, 10, 3, 100);
}
BENCHMARK(TenGroupsOfThreeEmitters)->Unit(benchmark::kMicrosecond);

void OneEmitterOfAThousand(benchmark::State& state)
{
    runGroups(state, 1, 1, 1000);
}
BENCHMARK(OneEmitterOfAThousand)->Unit(benchmark::kMicrosecond);

void OneGroupOfTwentyEmitters(benchmark::State& state)
{
    runGroups(state, 1, 20, 100);
}
BENCHMARK(OneGroupOfTwentyEmitters)->Unit(benchmark::kMicrosecond);

} // namespace
