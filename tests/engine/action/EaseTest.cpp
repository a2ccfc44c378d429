/*
 * Checks how ease actions reshape the progress of the action they wrap, and what reversing,
 * cloning and null input give. The first test wraps a RecordingAction and compares the values it
 * received with easeValue(); the others mostly wrap moves and watch the node's position. Time
 * advances through frames() alone, so a one-second action needs 60 frames.
 */
#include "ActionFixture.h"

#include "engine/action/Ease.h"
#include "engine/action/Move.h"

namespace {

using actiontest::ActionFixture;
using actiontest::RecordingAction;

class Ease : public ActionFixture {};

// Every ease action passes its curve's value to the wrapped action, frame by frame, and ends
// with exactly 1.
TEST_F(Ease, PassesEasedProgressAndEndsWithOne)
{
    using engine::EaseFamily;
    using engine::EaseMode;
    // Eleven families in three modes make 33 runs. The list is written out by hand, so a new
    // family is not covered until it is added here.
    const EaseFamily families[] = {EaseFamily::Rate,        EaseFamily::Back,      EaseFamily::Bounce,
                                   EaseFamily::Circle,      EaseFamily::Cubic,     EaseFamily::Elastic,
                                   EaseFamily::Exponential, EaseFamily::Quadratic, EaseFamily::Quartic,
                                   EaseFamily::Quintic,     EaseFamily::Sine};
    for (EaseFamily family : families)
        for (EaseMode mode : {EaseMode::In, EaseMode::Out, EaseMode::InOut}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(family)) + "/" + std::to_string(static_cast<int>(mode)));
            log.clear();
            RecordingAction* inner = RecordingAction::create(1.f, &log);
            // The last argument has to match the one given to easeValue() below, or the two curves
            // would differ. The ease is held in a reference because it is used after the node has
            // finished with it.
            engine::RefPtr<engine::ActionEase> ease = engine::createEase(family, mode, inner, 2.f);
            ASSERT_NE(ease, nullptr);
            EXPECT_EQ(ease->getInnerAction(), inner);
            EXPECT_EQ(ease->getDuration(), 1.f);
            node->runAction(ease);
            frames(60);
            ASSERT_EQ(inner->updates.size(), 60u);
            for (int quarter : {15, 30, 45}) {
                const float t = static_cast<float>(quarter) / 60.f;
                // The updates are counted from 1 but stored from 0: frame 15 is time 0.25 and sits
                // at index 14.
                EXPECT_NEAR(inner->updates[static_cast<std::size_t>(quarter - 1)],
                            engine::easeValue(family, mode, t, 2.f), 1e-4f);
            }
            EXPECT_EQ(inner->updates.back(), 1.f);
            EXPECT_EQ(log.back(), "a stop");
        }
}

TEST_F(Ease, NamedEasesMoveTheNode)
{
    node->runAction(engine::EaseSineOut::create(engine::MoveBy::create(1.f, engine::Vec2(100.f, 0.f))));
    frames(30);
    // Halfway through, the curve gives sin(45°) = 0.70711, which is 70.711 of the 100 units.
    EXPECT_NEAR(node->getPositionX(), 70.7107f, 1e-3f);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 100.f);

    // The first move has ended and this one changes y alone, so the two do not mix. After 15 of 60
    // frames a linear ease has covered a quarter, 25 units.
    node->runAction(engine::EaseIn::create(engine::MoveBy::create(1.f, engine::Vec2(0.f, 100.f)), 1.f));
    frames(15);
    EXPECT_NEAR(node->getPositionY(), 25.f, 1e-3f) << "rate 1 is linear";
    node->stopAllActions();

    // Without a second argument the elastic period is 0.3; the next line shows that a given period
    // replaces it.
    EXPECT_FLOAT_EQ(engine::EaseElasticOut::create(engine::MoveBy::create(1.f, engine::Vec2()))->getPeriod(), 0.3f);
    EXPECT_FLOAT_EQ(engine::EaseElasticIn::create(engine::MoveBy::create(1.f, engine::Vec2()), 0.45f)->getPeriod(), 0.45f);
    EXPECT_EQ(engine::EaseBounceOut::create(nullptr), nullptr);
    EXPECT_EQ(engine::createEase(engine::EaseFamily::Sine, engine::EaseMode::In, nullptr), nullptr);
}

TEST_F(Ease, ReverseIsTheMirrorEaseOfTheReversedAction)
{
    engine::RefPtr<engine::EaseIn> in = engine::EaseIn::create(engine::MoveBy::create(0.5f, engine::Vec2(10.f, 0.f)), 3.f);
    in->setTag(6);
    // The cast gives null if the reverse is of another type, which the next check catches. The
    // reference keeps the reversed action alive through the 30 frames that run before it is used.
    engine::RefPtr<engine::EaseOut> back = dynamic_cast<engine::EaseOut*>(in->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getRate(), 3.f);
    // In turns into Out when reversed, while InOut, checked next, stays InOut.
    EXPECT_NE(dynamic_cast<engine::EaseBackOut*>(engine::EaseBackIn::create(engine::MoveBy::create(1.f, engine::Vec2()))->reverse()),
              nullptr);
    EXPECT_NE(dynamic_cast<engine::EaseSineInOut*>(
                  engine::EaseSineInOut::create(engine::MoveBy::create(1.f, engine::Vec2()))->reverse()),
              nullptr);
    // A move to a fixed point has no reverse, so the ease around it returns null instead of
    // wrapping nothing.
    EXPECT_EQ(engine::EaseSineIn::create(engine::MoveTo::create(1.f, engine::Vec2()))->reverse(), nullptr);
    // Each move lasts 0.5 s, or 30 frames: the first goes 10 to the right, and the reversed one
    // brings the node back to 0.
    node->runAction(in);
    frames(30);
    node->runAction(back);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
    engine::EaseIn* copy = in->clone();
    EXPECT_EQ(copy->getTag(), 6);
    EXPECT_FLOAT_EQ(copy->getRate(), 3.f);
    // The clone needs a wrapped action of its own; sharing one would tie the progress of both
    // eases together.
    EXPECT_NE(copy->getInnerAction(), in->getInnerAction());
}

} // namespace
