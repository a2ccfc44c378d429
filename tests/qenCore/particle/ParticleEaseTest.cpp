/*
 * Ties the editor's ease numbers to the engine's ease curves. createEaseAction wraps a plain move,
 * and the test drives the wrapper by hand on a node, comparing the node's position with the value
 * easeValue gives for the same family and mode. The second test covers the numbers without a curve
 * and the null action.
 */
#include "qenCore/particle/ExtendParticleDataManager.h"

#include "engine/action/ActionEase.h"
#include "engine/action/Move.h"
#include "engine/action/Tween.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using cc::ExtendParticleDataManager;
using engine::EaseFamily;
using engine::EaseMode;

// Adds nothing to the engine fixture; it gives these tests a suite name of their own.
class ParticleEaseTest : public testsupport::EngineTest {};

// Every editor ease number wraps the action in the ease of the table: the node moved by an
// eased MoveBy at a quarter of its time stands where that curve puts it.
TEST_F(ParticleEaseTest, EaseNumbersOneToThirtyPickTheirCurves)
{
    struct Case {
        int type;
        EaseFamily family;
        EaseMode mode;
    };
    // The numbers run in threes per family, in the order In, InOut, Out. For 17, (17 - 1) / 3 = 5
    // is the sixth family, Exponential, and the remainder 1 is InOut.
    const Case cases[] = {
        {1, EaseFamily::Back, EaseMode::In},          {2, EaseFamily::Back, EaseMode::InOut},
        {3, EaseFamily::Back, EaseMode::Out},         {4, EaseFamily::Bounce, EaseMode::In},
        {5, EaseFamily::Bounce, EaseMode::InOut},     {6, EaseFamily::Bounce, EaseMode::Out},
        {7, EaseFamily::Circle, EaseMode::In},        {8, EaseFamily::Circle, EaseMode::InOut},
        {9, EaseFamily::Circle, EaseMode::Out},       {10, EaseFamily::Cubic, EaseMode::In},
        {11, EaseFamily::Cubic, EaseMode::InOut},     {12, EaseFamily::Cubic, EaseMode::Out},
        {13, EaseFamily::Elastic, EaseMode::In},      {14, EaseFamily::Elastic, EaseMode::InOut},
        {15, EaseFamily::Elastic, EaseMode::Out},     {16, EaseFamily::Exponential, EaseMode::In},
        {17, EaseFamily::Exponential, EaseMode::InOut}, {18, EaseFamily::Exponential, EaseMode::Out},
        {19, EaseFamily::Quadratic, EaseMode::In},    {20, EaseFamily::Quadratic, EaseMode::InOut},
        {21, EaseFamily::Quadratic, EaseMode::Out},   {22, EaseFamily::Quartic, EaseMode::In},
        {23, EaseFamily::Quartic, EaseMode::InOut},   {24, EaseFamily::Quartic, EaseMode::Out},
        {25, EaseFamily::Quintic, EaseMode::In},      {26, EaseFamily::Quintic, EaseMode::InOut},
        {27, EaseFamily::Quintic, EaseMode::Out},     {28, EaseFamily::Sine, EaseMode::In},
        {29, EaseFamily::Sine, EaseMode::InOut},      {30, EaseFamily::Sine, EaseMode::Out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new node for each number starts at x = 0, so the position is the distance of 100 times
        // the curve value, with nothing left over from the case before.
        engine::RefPtr<engine::Node> node = engine::Node::create();
        engine::RefPtr<engine::ActionInterval> move = engine::MoveBy::create(1.f, engine::Vec2(100.f, 0.f));
        engine::RefPtr<engine::ActionInterval> eased = ExtendParticleDataManager::createEaseAction(c.type, move);
        // The cast gives null both for a null result and for an action returned without its
        // wrapper; the assertion after it ends the test before the pointer is used.
        auto* ease = dynamic_cast<engine::ActionEase*>(eased.get());
        ASSERT_NE(ease, nullptr);
        // The wrapper must hold the very action passed in, not a copy.
        EXPECT_EQ(ease->getInnerAction(), move.get());
        // The move needs its target before update, which is called directly here, without a
        // running scene.
        ease->startWithTarget(node);
        // The two times lie on either side of the middle, so both halves of an InOut curve are
        // checked.
        for (float t : {0.25f, 0.6f}) {
            ease->update(t);
            EXPECT_NEAR(node->getPositionX(), 100.f * engine::easeValue(c.family, c.mode, t, 0.3f), 1e-3f);
        }
    }
}

TEST_F(ParticleEaseTest, NoneKeepsTheActionAndOtherNumbersGiveNull)
{
    engine::RefPtr<engine::ActionInterval> move = engine::MoveBy::create(1.f, engine::Vec2(1.f, 0.f));
    // Number 0 hands back the same object, unwrapped.
    EXPECT_EQ(ExtendParticleDataManager::createEaseAction(0, move), move.get());
    EXPECT_EQ(ExtendParticleDataManager::createEaseAction(31, move), nullptr);
    EXPECT_EQ(ExtendParticleDataManager::createEaseAction(-1, move), nullptr);
    // 12 is a valid number, so the null result comes from the missing action.
    EXPECT_EQ(ExtendParticleDataManager::createEaseAction(12, nullptr), nullptr);
    EXPECT_EQ(ExtendParticleDataManager::createEaseAction(0, nullptr), nullptr);
}

} // namespace
