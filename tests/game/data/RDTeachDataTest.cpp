/*
 * Reads two kinds of tutorial data: scene steps from table 2, split into lists by their last
 * field, and new steps from table 31, found by key. init fills only the new steps, so scene steps
 * need a separate readFromEditor call. Icons for new steps come from an installed player creator,
 * which the test supplies as a stub.
 */
#include "game/data/RDTeachData.h"

#include "qenCore/animation/AniPlayerCreator.h"
#include "tests/game/data/RunDataTest.h"

namespace {

using qen::RDTeachData;

class RDTeachDataTest : public testsupport::RunDataTest {
protected:
    void TearDown() override
    {
        // The creator installed below captures locals of its test by reference, so it must not
        // stay installed after that test.
        cc::setAniPlayerCreator(nullptr);
        RunDataTest::TearDown();
    }
};

TEST_F(RDTeachDataTest, SceneStepsSplitByField4)
{
    testsupport::GameDataFile file(32);
    // Field 4 picks the list: 0 goes to list 0, while 1 and 2 both go to list 1. The id 70000
    // wraps to 70000 - 65536 = 4464.
    file.tables[2] = {"teach", {4, 2, 2, 0, 4},
                      {{{{5, 6, 0, 0}, {5, 8, 0, 0}}, {70000, {1, 2}, {3, 4}, "swipe", 0}},
                       {{}, {2, {}, {}, "tap", 1}},
                       {{}, {3, {}, {}, "drag", 2}}}};
    load(file);
    RDTeachData teach;
    ASSERT_TRUE(teach.init());
    EXPECT_TRUE(teach.getTeachData(0).empty()) << "init reads only the new steps";
    teach.readFromEditor();
    ASSERT_EQ(teach.getTeachData(0).size(), 1u);
    ASSERT_EQ(teach.getTeachData(1).size(), 2u);
    const qen::Teach_Element* swipe = teach.getTeachElementByType(0, 0);
    ASSERT_NE(swipe, nullptr);
    EXPECT_EQ(swipe->id, 4464) << "f0 as a 16-bit id";
    EXPECT_EQ(swipe->text, "swipe");
    EXPECT_EQ(swipe->animation1.actionId, 2);
    EXPECT_EQ(swipe->animation2.classId, 3);
    EXPECT_EQ(swipe->target, 6) << "the first link's target record";
    EXPECT_EQ(teach.getTeachElementByType(1, 0)->target, 10) << "no link";
    EXPECT_EQ(teach.getTeachElementByType(1, 1)->text, "drag");
    EXPECT_EQ(teach.getTeachElementByType(1, 2), nullptr);
    EXPECT_EQ(teach.getTeachElementByType(2, 0), nullptr);
    EXPECT_TRUE(teach.getTeachData(5).empty());

    file.tables[2].records.resize(1);
    load(file);
    teach.readFromEditor();
    EXPECT_EQ(teach.getTeachData(1).size(), 2u) << "a list already there stays";
}

TEST_F(RDTeachDataTest, NewStepsAndTheirIcons)
{
    testsupport::GameDataFile file(32);
    // Each row holds a key, an icon point and the index returned for that key; the key 65535 is
    // the one -1 turns into.
    file.tables[31] = {"new teach", {1, 2, 4},
                       {{{}, {7, {3, 1}, 4}}, {{}, {8, {-1, 2}, 5}}, {{}, {9, {2, -1}, 6}}, {{}, {65535, {1, 1}, 7}}}};
    load(file);
    RDTeachData teach;
    ASSERT_TRUE(teach.init());
    EXPECT_EQ(teach.getNewTeachIndex(7), 4);
    EXPECT_EQ(teach.getNewTeachIndex(8), 5);
    EXPECT_EQ(teach.getNewTeachIndex(10), -1);
    EXPECT_EQ(teach.getNewTeachIndex(-1), 7) << "keys are unsigned 16-bit";

    EXPECT_EQ(teach.getNewTeachIcon(7), nullptr) << "no player creator installed";
    std::vector<cc::AnimationID> created;
    // Its address only serves as a non-null player; nothing here dereferences it.
    int token = 0;
    cc::setAniPlayerCreator([&](const cc::AnimationID& id) {
        created.push_back(id);
        return reinterpret_cast<cc::AniPlayer*>(&token);
    });
    EXPECT_NE(teach.getNewTeachIcon(7), nullptr);
    EXPECT_EQ(teach.getNewTeachIcon(8), nullptr) << "negative class id";
    EXPECT_EQ(teach.getNewTeachIcon(9), nullptr) << "negative action id";
    EXPECT_EQ(teach.getNewTeachIcon(10), nullptr) << "no such step";
    // Only step 7 reached the creator; ids below zero are turned away before it is called.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].classId, 3);
    EXPECT_EQ(created[0].actionId, 1);
}

} // namespace
