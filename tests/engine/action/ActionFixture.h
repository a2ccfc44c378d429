#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace actiontest {

constexpr float kFrame = 1.f / 60.f;

// A running scene with one node in it; time advances through the director, one 1/60 s
// frame per step.
class ActionFixture : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().stepFrame();
        node = engine::Node::create();
        scene->addChild(node);
    }

    void TearDown() override
    {
        node = nullptr;
        scene = nullptr;
        EngineTest::TearDown();
    }

    void frames(int count) { director().runFrames(static_cast<unsigned int>(count)); }

    // Frames until `node` has no running action (at most `limit`); the count of frames.
    int framesUntilIdle(engine::Node* target, int limit = 1000)
    {
        int count = 0;
        while (target->getNumberOfRunningActions() > 0 && count < limit) {
            frames(1);
            ++count;
        }
        return count;
    }

    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<engine::Node> node;
    // Outlives the actions that write to it (they may still run until the tear-down).
    std::vector<std::string> log;
};

// A game-side interval action: records its start, every update and its stop into a log.
class RecordingAction : public engine::ActionInterval {
public:
    static RecordingAction* create(float duration, std::vector<std::string>* log, std::string name = "a")
    {
        return engine::autoreleased(new RecordingAction(duration, log, std::move(name)));
    }

    void startWithTarget(engine::Node* target) override
    {
        ActionInterval::startWithTarget(target);
        _log->push_back(_name + " start");
    }
    void update(float progress) override
    {
        updates.push_back(progress);
        _log->push_back(_name + " " + std::to_string(progress));
    }
    void stop() override
    {
        _log->push_back(_name + " stop");
        ActionInterval::stop();
    }
    RecordingAction* clone() const override { return copyTagTo(create(_duration, _log, _name)); }

    std::vector<float> updates;

private:
    RecordingAction(float duration, std::vector<std::string>* log, std::string name)
        : ActionInterval(duration), _log(log), _name(std::move(name))
    {
    }

    std::vector<std::string>* _log;
    std::string _name;
};

} // namespace actiontest
