/*
 * Feeds effect rows from the runtime data to the skeletal effects through a records object. The
 * test reads names straight from that object, first without data and then after load and
 * initDatas, and finally installs it and creates an effect that takes its names from it. Load has
 * to come before initDatas, and both before the effect is created.
 */
#include "game/data/RDEffectSpineRecords.h"

#include "game/data/RunDataManager.h"
#include "qenCore/effect/SpineParticleEffect.h"
#include "tests/game/data/RunDataTest.h"

namespace {

class RDEffectSpineRecordsTest : public testsupport::RunDataTest {
protected:
    void TearDown() override
    {
        // The installed records are shared by the effects, so they are taken out before the base
        // clears the data they read.
        SpineParticleEffect::setRecords(nullptr);
        RunDataTest::TearDown();
    }
};

// The skeletal effects read the effect rows' field 3 and the new effects' fields 2 to 6.
TEST_F(RDEffectSpineRecordsTest, ReadsTheEffectData)
{
    // One object serves both before and after loading, so it looks the data up at each call.
    const qen::RDEffectSpineRecords records;
    EXPECT_EQ(records.getEffectGroupName(0), "") << "no effect data yet";
    EXPECT_EQ(records.getNewEffect(5, 3).skeleton, "");

    testsupport::GameDataFile file(21);
    file.tables[6] = {"effect", {0, 2, 0, 0}, {{{}, {"line", {1, 2}, "sound", "lineGroup"}}}};
    file.tables[20] = {"new effect", {1, 2, 0, 0, 0, 0, 0},
                       {{{}, {5, {1, 0}, "red"}},
                        {{}, {5, {1, 0}, "yellow"}},
                        {{}, {5, {1, 0}, "green"}},
                        {{}, {5, {2, 0}, "blue", "blast", "spark", "b1,b2", "blastGroup"}}}};
    load(file);
    qen::RunDataManager::getInstance().initDatas();

    EXPECT_EQ(records.getEffectGroupName(0), "lineGroup");
    EXPECT_EQ(records.getEffectGroupName(5), "");
    const SpineEffectRecords::NewEffect blue = records.getNewEffect(5, 3);
    EXPECT_EQ(blue.skeleton, "blue");
    EXPECT_EQ(blue.animation, "blast");
    EXPECT_EQ(blue.boneGroup, "spark");
    EXPECT_EQ(blue.bones, "b1,b2");
    EXPECT_EQ(blue.mainGroup, "blastGroup");
    EXPECT_EQ(records.getNewEffect(5, 4).skeleton, "");

    // Installed, it feeds every effect: a vertical line of colour 3 takes new effect (5, 3).
    qen::RDEffectSpineRecords::install();
    SpineParticleEffect* effect = SpineParticleEffect::create(53, SpineParticleEffect::kLineBlast);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getSkeletonFileName(), "blue");
    EXPECT_EQ(effect->getMainGroupName(), "blastGroup");
    // The single bone string is split at its comma.
    EXPECT_EQ(effect->getBoneNames(), (std::vector<std::string>{"b1", "b2"}));
}

} // namespace
