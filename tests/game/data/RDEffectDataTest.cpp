/*
 * Loads effect rows and new-effect rows into the editor tables, lets the reader's init pick them
 * up and asks for them by type or by group and entry. The first cell of a new-effect row is its
 * group, and rows of one group keep their table order.
 */
#include "game/data/RDEffectData.h"

#include "tests/game/data/RunDataTest.h"

namespace {

using qen::NewEffect;
using qen::RDEffectData;

class RDEffectDataTest : public testsupport::RunDataTest {};

TEST_F(RDEffectDataTest, NewEffectsByGroup)
{
    testsupport::GameDataFile file(21);
    file.tables[6] = {"effect", {0, 2, 0, 0}, {{{}, {"line", {1, 2}, "a", "b"}}}};
    // Rows 0 and 2 become entries 0 and 1 of group 2; row 3 names group 9, which stays
    // unreachable.
    file.tables[20] = {"new effect", {1, 2, 0, 0, 0, 0, 0},
                       {{{}, {2, {1, 0}, "bomb_red"}},
                        {{}, {3, {3, 0}, "first"}},
                        {{}, {2, {2, 0}, "bomb_blue", "boom", "bones", "b1,b2", "x"}},
                        {{}, {9, {9, 9}, "no such group"}},
                        {{}, {3, {4, 0}, "second"}}}};
    load(file);
    RDEffectData effects;
    ASSERT_TRUE(effects.init());
    ASSERT_NE(effects.getEffectByType(0), nullptr);
    EXPECT_EQ(effects.getEffectByType(0)->f1.actionId, 2);
    // Type 6 exists though the table holds one row; its fields are neutral.
    EXPECT_EQ(effects.getEffectByType(6)->f0, "");

    EXPECT_EQ(effects.getNewEffectCount(2), 2u);
    EXPECT_EQ(effects.getNewEffectByType(2, 0).f2, "bomb_red");
    const NewEffect blue = effects.getNewEffectByType(2, 1);
    EXPECT_EQ(blue.f1.classId, 2);
    EXPECT_EQ(blue.f5, "b1,b2");
    EXPECT_EQ(effects.getNewEffectByType(3, 1).f2, "first") << "group 3 always gives its entry 0";
    EXPECT_EQ(effects.getNewEffectByType(3, 7).f2, "first");

    // Groups or entries that do not exist give a neutral record.
    for (const auto& [group, i] : std::vector<std::pair<int, int>>{{2, 2}, {2, -1}, {0, 0}, {6, 0}, {-1, 0}, {9, 0}}) {
        const NewEffect none = effects.getNewEffectByType(group, i);
        EXPECT_EQ(none.f1, cc::AnimationID{}) << group << "," << i;
        EXPECT_EQ(none.f2, "");
    }

    // Loading again and calling init replaces the old groups, so group 2 drops from two entries to
    // none.
    testsupport::GameDataFile noGroup3(21);
    load(noGroup3);
    ASSERT_TRUE(effects.init());
    EXPECT_EQ(effects.getNewEffectByType(3, 0).f2, "") << "an empty group 3";
    EXPECT_EQ(effects.getNewEffectCount(2), 0u);
}

} // namespace
