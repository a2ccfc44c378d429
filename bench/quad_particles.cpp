// One director frame of 20 quad particle systems of 200 live particles each (gravity mode, with
// spreads, tangential and radial accelerations): every particle moves and is drawn as one quad
// to the null renderer (the second figure: the same frame without a renderer, stepping only).
#include "engine/base/Director.h"
#include "engine/particle/ParticleSystemQuad.h"
#include "engine/platform/Random.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

engine::ValueMap burstDictionary(int particles)
{
    engine::ValueMap d;
    auto set = [&](const char* key, double value) { d[key] = engine::Value(value); };
    set("maxParticles", particles);
    set("particleLifespan", 1.0);
    set("particleLifespanVariance", 0.2);
    set("angle", 90);
    set("angleVariance", 180);
    set("speed", 120);
    set("speedVariance", 40);
    set("gravityy", -200);
    set("radialAcceleration", 20);
    set("tangentialAcceleration", 40);
    set("startParticleSize", 16);
    set("startParticleSizeVariance", 4);
    set("finishParticleSize", 4);
    set("rotationStart", 0);
    set("rotationEnd", 180);
    set("startColorRed", 1);
    set("startColorAlpha", 1);
    set("finishColorAlpha", 0);
    set("sourcePositionVariancex", 20);
    return d;
}

void BM_QuadParticlesFrame(benchmark::State& state)
{
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    engine::Random::seed(1);
    engine::NullRenderer renderer;
    const bool draw = state.range(2) != 0;
    director.setRenderer(draw ? &renderer : nullptr);
    const int systems = static_cast<int>(state.range(0));
    const int particles = static_cast<int>(state.range(1));
    engine::Scene* scene = engine::Scene::create();
    std::vector<engine::ParticleSystemQuad*> all;
    for (int i = 0; i < systems; ++i) {
        auto* system = engine::ParticleSystemQuad::createWithDictionary(burstDictionary(particles));
        system->setPosition(static_cast<float>(40 * (i % 5)), static_cast<float>(60 * (i / 5)));
        // Every system keeps its pool full: births replace deaths within the frame.
        system->setEmissionRate(static_cast<float>(particles) * 4.f);
        scene->addChild(system);
        all.push_back(system);
    }
    director.runWithScene(scene);
    director.runFrames(30);
    std::size_t live = 0;
    for (auto _ : state) {
        director.stepFrame();
        benchmark::DoNotOptimize(renderer.getRecords().size());
    }
    for (const auto* system : all)
        live += system->getParticleCount();
    state.counters["live"] = static_cast<double>(live);
    state.counters["quads"] = static_cast<double>(renderer.getQuads().size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(live));
    director.reset();
}
BENCHMARK(BM_QuadParticlesFrame)->Args({20, 200, 1})->Args({20, 200, 0})->Unit(benchmark::kMicrosecond);

} // namespace
