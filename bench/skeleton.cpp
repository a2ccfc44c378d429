// One frame of 100 skeleton instances of one 30-bone skeleton: each instance's animation
// state advances by 1/60 s, is applied (rotate, translate and scale keys on every bone, with
// events) and the bones' world transforms are recomputed.
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBones = 30;
constexpr int kInstances = 100;

// A tree of bones (each bone's parent is the one at half its index) with one slot per bone
// and a looping 2 s animation keying every bone four times, half of the keys on Bézier curves.
std::string skeletonJson()
{
    std::string bones = R"({"name":"b0"})";
    std::string slots, timelines;
    for (int i = 1; i < kBones; ++i)
        bones += R"(,{"name":"b)" + std::to_string(i) + R"(","parent":"b)" + std::to_string(i / 2)
                 + R"(","x":10,"y":2,"rotation":)" + std::to_string(i * 7 % 90) + "}";
    for (int i = 0; i < kBones; ++i) {
        const std::string n = std::to_string(i);
        slots += std::string(i ? "," : "") + R"({"name":"s)" + n + R"(","bone":"b)" + n + R"(","attachment":"box"})";
        timelines += std::string(i ? "," : "") + R"("b)" + n + R"(":{"rotate":[{"time":0,"angle":0},)"
                     + R"({"time":0.5,"angle":30,"curve":[0.25,0,0.75,1]},{"time":1.5,"angle":-30},{"time":2,"angle":0}],)"
                     + R"("translate":[{"time":0,"x":0,"y":0},{"time":1,"x":5,"y":3,"curve":[0.5,0,1,0.5]},{"time":2,"x":0,"y":0}],)"
                     + R"("scale":[{"time":0,"x":1,"y":1},{"time":1,"x":1.2,"y":0.9},{"time":2,"x":1,"y":1}]})";
    }
    return R"({"bones":[)" + bones + R"(],"slots":[)" + slots + R"(],"events":{"tick":{}},"animations":{"idle":{"bones":{)"
           + timelines + R"(},"events":[{"time":0.5,"name":"tick"},{"time":1.5,"name":"tick"}]}}})";
}

void BM_SkeletonFrame(benchmark::State& state)
{
    std::shared_ptr<engine::SkeletonData> data = engine::SkeletonJson::readText(skeletonJson(), nullptr);
    if (!data) {
        state.SkipWithError("skeleton did not load");
        return;
    }
    std::vector<std::unique_ptr<engine::Skeleton>> skeletons;
    std::vector<std::unique_ptr<engine::AnimationState>> states;
    int events = 0;
    for (int i = 0; i < kInstances; ++i) {
        skeletons.push_back(std::make_unique<engine::Skeleton>(data));
        states.push_back(std::make_unique<engine::AnimationState>(data));
        states.back()->setEventListener([&events](engine::TrackEntry&, const engine::SkeletonEvent&) { ++events; });
        states.back()->setAnimation(0, "idle", true)->setTrackTime(0.013f * static_cast<float>(i));
    }
    for (auto _ : state) {
        for (int i = 0; i < kInstances; ++i) {
            states[i]->update(1.f / 60.f);
            states[i]->apply(*skeletons[i]);
            skeletons[i]->updateWorldTransform();
        }
        benchmark::DoNotOptimize(skeletons.back()->getBones().back().getWorldX());
    }
    state.counters["bones/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBones * kInstances,
                                                  benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

} // namespace
