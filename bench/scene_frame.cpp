// One director frame over a scene of 10,000 nodes, each running an endless move back and forth
// (so every node's transform is recomputed in the visit pass); and tearing such a scene down.
#include "engine/action/Move.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

// The argument is the total number of moving nodes, shared equally by ten layers. It should be a
// multiple of 10: 10005 would build 10000 nodes but report 10005 items per frame.
void BM_SceneFrame(benchmark::State& state)
{
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    const int count = static_cast<int>(state.range(0));
    engine::Scene* scene = engine::Scene::create();
    // A shallow tree like a board: rows of nodes under a few layers.
    for (int layer = 0; layer < 10; ++layer) {
        engine::Node* parent = engine::Node::create();
        scene->addChild(parent, layer);
        for (int i = 0; i < count / 10; ++i) {
            engine::Node* node = engine::Node::create();
            // A grid of 100 nodes to a row, 7 units apart: node 250 of a layer sits at (350, 14).
            node->setPosition(static_cast<float>(i % 100) * 7.f, static_cast<float>(i / 100) * 7.f);
            node->setContentSize(engine::Size(10, 10));
            node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            parent->addChild(node, i % 3);
            // Durations run from 0.5 to 1.1 seconds, so the nodes drift out of step. Each move is
            // followed by its reverse, which brings the node back to its start before the next
            // repeat.
            auto* sway = engine::MoveBy::create(0.5f + static_cast<float>(i % 7) * 0.1f, engine::Vec2(20.f, 0.f));
            node->runAction(engine::RepeatForever::create(engine::Sequence::create(sway, sway->reverse())));
        }
    }
    director.runWithScene(scene);
    // One frame runs before timing, so the work of the scene's first frame is left out.
    director.stepFrame();
    for (auto _ : state)
        director.stepFrame();
    state.SetItemsProcessed(state.iterations() * count);
    director.reset();
}

void BM_SceneTeardown(benchmark::State& state)
{
    engine::Director& director = engine::Director::getInstance();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass empties its scene, so a new one is built while the clock is stopped.
        director.reset();
        engine::Scene* scene = engine::Scene::create();
        for (int i = 0; i < count; ++i) {
            engine::Node* node = engine::Node::create();
            scene->addChild(node);
            // Every child has an endless action still running when it is removed, so the teardown
            // covers nodes with live actions.
            node->runAction(engine::RepeatForever::create(engine::MoveBy::create(1.f, engine::Vec2(1.f, 0.f))));
        }
        director.runWithScene(scene);
        director.stepFrame();
        state.ResumeTiming();
        scene->removeAllChildren();
        // The frame after the removal is timed too, so cleanup left to the next frame is counted.
        director.stepFrame();
    }
    director.reset();
}

} // namespace

BENCHMARK(BM_SceneFrame)->Arg(10000)->Unit(benchmark::kMillisecond);
// With two sizes, teardown that grows linearly should take about four times as long at 40000 nodes
// as at 10000.
BENCHMARK(BM_SceneTeardown)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
