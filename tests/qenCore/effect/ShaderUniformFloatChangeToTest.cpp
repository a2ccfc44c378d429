/*
 * Tests two actions that write shader uniforms: one moves a float between two values over time,
 * the other sets a vector. Both act on the program state of their target, or of the display node
 * if the target is a control. Values are read back from the state after a counted number of
 * frames, where 60 frames make one second.
 */
#include "qenCore/effect/ShaderUniformFloatChangeTo.h"

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/scene/Scene.h"
#include "qenCore/effect/ShaderUniformVec4Change.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeGameActionServices.h"

#include <gtest/gtest.h>

namespace {

// Provides a running scene and a fake for the services that tell a control from a plain node and
// name its display node.
class ShaderUniformActions : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().stepFrame();
    }
    void TearDown() override
    {
        scene = nullptr;
        EngineTest::TearDown();
    }
    // Gives each node a newly created state, so a uniform written for one node doesn't show up on
    // another. The scene keeps the node alive after the return.
    engine::Node* nodeWithState()
    {
        engine::Node* node = engine::Node::create();
        node->setGLProgramState(engine::GLProgramState::create(
            engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::POSITION_TEXTURE_COLOR)));
        scene->addChild(node);
        return node;
    }
    // Returns -1 for a uniform that was never set. The tests' values lie between 0 and 8, so it
    // can't be mistaken for a written value.
    static float uniform(engine::Node* node)
    {
        const engine::GLProgramState::Uniform* u = node->getGLProgramState()->getUniform("_Threshold");
        return u ? u->floatValue : -1.f;
    }

    engine::RefPtr<engine::Scene> scene;
    testsupport::FakeGameActionServices services;
};

TEST_F(ShaderUniformActions, FloatReachesHalfwayOnPlainNodesAndControls)
{
    engine::Node* plain = nodeWithState();
    // Has no program state, so the action can succeed only by going through the display node.
    engine::Node* control = engine::Node::create();
    scene->addChild(control);
    engine::Node* display = nodeWithState();
    services.makeControl(control, display);
    for (engine::Node* target : {plain, control}) {
        target->runAction(ShaderUniformFloatChangeTo::create(2.f, 0.f, 1.f, "_Threshold"));
    }
    // One second of a two-second change from 0 to 1, hence 0.5. The next 60 frames land exactly on
    // the end value.
    director().runFrames(60);
    EXPECT_NEAR(uniform(plain), 0.5f, 1e-4f);
    EXPECT_NEAR(uniform(display), 0.5f, 1e-4f);
    director().runFrames(60);
    EXPECT_FLOAT_EQ(uniform(plain), 1.f);
    EXPECT_FLOAT_EQ(uniform(display), 1.f);
    EXPECT_EQ(control->getGLProgramState(), nullptr);
}

TEST_F(ShaderUniformActions, ControlWithoutDisplayNodeAndZeroDuration)
{
    // The control has a state of its own here, but no display node. Neither action may fall back
    // to that state, so its uniform count stays 0.
    engine::Node* control = nodeWithState();
    services.makeControl(control, nullptr);
    control->runAction(ShaderUniformFloatChangeTo::create(1.f, 0.f, 1.f, "_Threshold"));
    control->runAction(ShaderUniformVec4Change::create("_Color", engine::Vec4(1.f, 2.f, 3.f, 4.f)));
    // More than the one second the change lasts, so its final update is covered too.
    director().runFrames(70);
    EXPECT_EQ(control->getGLProgramState()->getUniformCount(), 0u);

    engine::Node* plain = nodeWithState();
    // With no duration there is nothing to interpolate: the first frame writes the end value 8 and
    // never divides the range.
    plain->runAction(ShaderUniformFloatChangeTo::create(0.f, 3.f, 8.f, "_Threshold"));
    director().stepFrame();
    EXPECT_FLOAT_EQ(uniform(plain), 8.f);
}

TEST_F(ShaderUniformActions, CloneAndReverse)
{
    engine::RefPtr<ShaderUniformFloatChangeTo> change = ShaderUniformFloatChangeTo::create(2.f, 0.f, 1.f, "_Threshold");
    engine::Node* node = nodeWithState();
    // Reversed, the change runs from 1 to 0. After 30 frames a quarter of the two seconds has
    // passed, which leaves 0.75.
    node->runAction(change->reverse());
    director().runFrames(30);
    EXPECT_NEAR(uniform(node), 0.75f, 1e-4f);
    engine::RefPtr<ShaderUniformFloatChangeTo> copy = change->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 2.f);
    EXPECT_EQ(copy->getUniformName(), "_Threshold");

    engine::RefPtr<ShaderUniformVec4Change> set = ShaderUniformVec4Change::create("_Color", engine::Vec4(1.f, 2.f, 3.f, 4.f));
    // A set value has no direction, so reversing keeps it the same.
    EXPECT_FLOAT_EQ(set->reverse()->getValue().z, 3.f);
    EXPECT_EQ(set->clone()->getUniformName(), "_Color");
}

} // namespace
