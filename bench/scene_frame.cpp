// One director frame over a scene of 10,000 nodes, each running an endless action that moves
// it back and forth (so every node's transform is recomputed in the visit pass).
#include "engine/action/Action.h"
#include "engine/base/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Sways its target horizontally forever: a stand-in for a repeating move.
class Sway : public engine::Action {
public:
    static Sway* create(float phase)
    {
        auto* action = new Sway(phase);
        action->autorelease();
        return action;
    }
    Sway* clone() const override { return create(_phase); }
    bool isDone() const override { return false; }
    void step(float dt) override
    {
        _phase += dt;
        engine::Node* target = getTarget();
        target->setPositionX(target->getPositionX() + std::sin(_phase) * 0.5f);
    }

private:
    explicit Sway(float phase) : _phase(phase) {}
    float _phase;
};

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
            node->setPosition(static_cast<float>(i % 100) * 7.f, static_cast<float>(i / 100) * 7.f);
            node->setContentSize(engine::Size(10, 10));
            node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            parent->addChild(node, i % 3);
            node->runAction(Sway::create(static_cast<float>(i) * 0.01f));
        }
    }
    director.runWithScene(scene);
    director.stepFrame();
    for (auto _ : state)
        director.stepFrame();
    state.SetItemsProcessed(state.iterations() * count);
    director.reset();
}

} // namespace

BENCHMARK(BM_SceneFrame)->Arg(10000)->Unit(benchmark::kMillisecond);
