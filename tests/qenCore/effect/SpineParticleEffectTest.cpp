#include "qenCore/effect/SpineParticleEffect.h"

#include "engine/base/RefPtr.h"
#include "engine/skeleton/Bone.h"
#include "qenCore/animation/Spine.h"
#include "qenCore/effect/EffectParticleGroup.h"
#include "qenCore/effect/SpineEffectRecords.h"
#include "tests/qenCore/animation/AniPlayerFixture.h"
#include "tests/support/ParticleEffectFixture.h"
#include "tests/support/SkeletonWriter.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Effect tables in code: effect rows by number, new effects by (kind, index); remembers
// which new effects were asked for.
class FakeRecords : public SpineEffectRecords {
public:
    std::string getEffectGroupName(int row) const override
    {
        const auto found = rows.find(row);
        return found == rows.end() ? std::string() : found->second;
    }
    NewEffect getNewEffect(int kind, int index) const override
    {
        asked.emplace_back(kind, index);
        const auto found = newEffects.find({kind, index});
        return found == newEffects.end() ? NewEffect{} : found->second;
    }

    std::map<int, std::string> rows;
    std::map<std::pair<int, int>, NewEffect> newEffects;
    mutable std::vector<std::pair<int, int>> asked;
};

class SpineParticleEffectTest : public testsupport::AniPlayerFixture {
protected:
    void SetUp() override
    {
        AniPlayerFixture::SetUp();
        SpineParticleEffect::setRecords(&records);
        // Every name but "missing" has a group: an empty group of that name.
        cc::setEffectParticleGroupMaker([](const std::string& name) -> cc::ParticleGroup* {
            if (name == "missing") return nullptr;
            return cc::ParticleGroup::create(name);
        });
        // A second skeleton with the colour-bomb pair's bone.
        testsupport::SkeletonWriter pair;
        pair.bone("root", "", 0.f, 0.f).bone(SpineParticleEffect::kMainGroupBone, "root", 5.f, 7.f);
        addResource("EFFECT/pair.json", pair.json());
        addResource("EFFECT/pair.atlas", testsupport::atlasText("hero.png", 16, 16, {{"body", 0, 0, 8, 16, false}}));
    }
    void TearDown() override
    {
        cc::setEffectParticleGroupMaker(nullptr);
        SpineParticleEffect::setRecords(nullptr);
        AniPlayerFixture::TearDown();
    }

    static engine::Vec2 boneAt(const SpineParticleEffect& effect, const std::string& bone)
    {
        const engine::Bone* found = effect.getSkeleton()->findBone(bone);
        return found ? engine::Vec2(found->getWorldX(), found->getWorldY()) : engine::Vec2(-1.f, -1.f);
    }

    FakeRecords records;
};

// The colour and the new-effect kind by piece id and effect type.
TEST_F(SpineParticleEffectTest, ChoosesColourAndKindByIdAndType)
{
    struct Case {
        int id;
        int type;
        int colour;
        int kind;
    };
    const Case cases[] = {
        {62, 0, 2, 4}, {53, 0, 3, 5}, {60, 0, 0, 4}, {55, 0, 5, 5}, {3, 0, 0, 0},
        {62, 1, 2, 1}, {53, 1, 3, 0}, {62, 2, 0, 3}, {53, 2, 0, 3}, {62, 7, 0, 0},
    };
    for (const Case& c : cases) {
        const SpineParticleEffect::Choice choice = SpineParticleEffect::chooseRecord(c.id, c.type);
        EXPECT_EQ(choice.colour, c.colour) << c.id << " type " << c.type;
        EXPECT_EQ(choice.kind, c.kind) << c.id << " type " << c.type;
    }
    // The effect reads the new effect it chose.
    ASSERT_NE(SpineParticleEffect::create(62, 0), nullptr);
    EXPECT_EQ(records.asked, (std::vector<std::pair<int, int>>{{4, 2}}));
}

// Type 0: the main group is the new effect's, beside the skeleton; no bone groups, no update.
TEST_F(SpineParticleEffectTest, LineBlastShowsTheMainGroupBesideTheSkeleton)
{
    addHeroSide();
    records.newEffects[{5, 3}] = {"hero", "attack", "spark", "root,hand", "blast"};
    SpineParticleEffect* effect = SpineParticleEffect::create(53, SpineParticleEffect::kLineBlast);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->getSkeleton(), nullptr);
    ASSERT_NE(effect->getMainGroup(), nullptr);
    EXPECT_EQ(effect->getMainGroup()->getName(), "blast");
    EXPECT_EQ(effect->getMainGroup()->getParent(), effect);
    EXPECT_EQ(effect->getMainGroup()->getLocalZOrder(), 1);
    EXPECT_EQ(effect->getSkeleton()->getLocalZOrder(), 0);
    EXPECT_TRUE(effect->getBoneGroups().empty());
}

// Groups follow their own bones every frame, even when an earlier bone in the list is
// missing (the group of "hand" never follows "root" or the missing bone).
TEST_F(SpineParticleEffectTest, BoneGroupsFollowTheirBonesEveryFrame)
{
    addHeroSide();
    records.rows[0] = "death";
    records.newEffects[{1, 2}] = {"hero", "walk", "spark", "ghost,root,arm,hand", ""};
    engine::RefPtr<SpineParticleEffect> effect = SpineParticleEffect::create(62, SpineParticleEffect::kLineDeath);
    ASSERT_NE(effect.get(), nullptr);
    effect->setPosition(200.f, 300.f);
    scene->addChild(effect.get(), 20);
    EXPECT_EQ(effect->getMainGroupName(), "death");
    ASSERT_NE(effect->getMainGroup(), nullptr);
    EXPECT_EQ(effect->getMainGroup()->getParent(), effect.get());

    const auto& groups = effect->getBoneGroups();
    ASSERT_EQ(groups.size(), 3u);
    const char* bones[] = {"root", "arm", "hand"};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].bone, bones[i]);
        EXPECT_EQ(groups[i].group->getName(), "spark");
        EXPECT_EQ(groups[i].group->getParent(), effect->getSkeleton());
        EXPECT_EQ(groups[i].group->getLocalZOrder(), 1);
    }

    for (int frame = 1; frame <= 45; ++frame) {
        director().stepFrame();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const engine::Vec2 bone = boneAt(*effect, groups[i].bone);
            EXPECT_NEAR(groups[i].group->getPositionX(), bone.x, 1e-3f) << groups[i].bone << " frame " << frame;
            EXPECT_NEAR(groups[i].group->getPositionY(), bone.y, 1e-3f) << groups[i].bone << " frame " << frame;
        }
    }
    // The root has walked about 75 units by now; arm and hand sit elsewhere on the chain.
    EXPECT_NEAR(groups[0].group->getPositionX(), 75.f, 2.f);
    EXPECT_NE(groups[1].group->getPosition(), groups[0].group->getPosition());
    EXPECT_NE(groups[2].group->getPosition(), groups[1].group->getPosition());
}

// Type 2: the main group sits on "zzz_lizi" inside the skeleton; without that bone there is
// no main group, but the bone groups are still attached.
TEST_F(SpineParticleEffectTest, ColorBombPairPutsTheMainGroupOnItsBone)
{
    addHeroSide();
    records.rows[5] = "pairGroup";
    records.newEffects[{3, 0}] = {"pair", "none", "spark", "root", ""};
    SpineParticleEffect* withBone = SpineParticleEffect::create(80, SpineParticleEffect::kColorBombPair);
    ASSERT_NE(withBone, nullptr);
    ASSERT_NE(withBone->getMainGroup(), nullptr);
    EXPECT_EQ(withBone->getMainGroup()->getParent(), withBone->getSkeleton());
    EXPECT_NEAR(withBone->getMainGroup()->getPositionX(), 5.f, 1e-4f);
    EXPECT_NEAR(withBone->getMainGroup()->getPositionY(), 7.f, 1e-4f);
    EXPECT_EQ(withBone->getBoneGroups().size(), 1u);

    records.newEffects[{3, 0}] = {"hero", "walk", "spark", "root,hand", ""};
    SpineParticleEffect* without = SpineParticleEffect::create(80, SpineParticleEffect::kColorBombPair);
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(without->getMainGroup(), nullptr);
    EXPECT_EQ(without->getBoneGroups().size(), 2u);
}

// Missing groups and bones are skipped; missing skeletons leave an effect that never ends.
TEST_F(SpineParticleEffectTest, SkipsWhatIsMissing)
{
    addHeroSide();
    records.rows[0] = "missing";
    records.newEffects[{0, 3}] = {"hero", "walk", "missing", "root,hand", ""};
    SpineParticleEffect* noGroups = SpineParticleEffect::create(53, SpineParticleEffect::kLineDeath);
    ASSERT_NE(noGroups, nullptr);
    EXPECT_NE(noGroups->getSkeleton(), nullptr);
    EXPECT_EQ(noGroups->getMainGroup(), nullptr);
    EXPECT_TRUE(noGroups->getBoneGroups().empty());

    records.rows[0] = "death";
    records.newEffects[{0, 3}] = {"nowhere", "walk", "spark", "root", ""};
    engine::RefPtr<SpineParticleEffect> noSkeleton = SpineParticleEffect::create(53, SpineParticleEffect::kLineDeath);
    ASSERT_NE(noSkeleton.get(), nullptr);
    EXPECT_EQ(noSkeleton->getSkeleton(), nullptr);
    ASSERT_NE(noSkeleton->getMainGroup(), nullptr); // the main group does not need the skeleton
    EXPECT_TRUE(noSkeleton->getBoneGroups().empty());
    scene->addChild(noSkeleton.get());
    director().runFrames(180);
    EXPECT_EQ(noSkeleton->getParent(), scene);

    // Without any records nothing but the node is built.
    SpineParticleEffect::setRecords(nullptr);
    SpineParticleEffect* bare = SpineParticleEffect::create(53, SpineParticleEffect::kLineBlast);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getSkeleton(), nullptr);
    EXPECT_EQ(bare->getChildrenCount(), 0u);
}

// Entering the scene plays the animation once; the effect leaves its parent on the frame
// after the one its animation completes in, with its groups.
TEST_F(SpineParticleEffectTest, RemovesItselfTheFrameAfterCompletion)
{
    addHeroSide();
    records.newEffects[{5, 3}] = {"hero", "attack", "spark", "", "blast"};
    records.newEffects[{1, 3}] = {"hero", "attack", "spark", "root,hand", ""};
    for (int type : {SpineParticleEffect::kLineBlast, SpineParticleEffect::kLineDeath}) {
        const int id = type == SpineParticleEffect::kLineBlast ? 53 : 63;
        engine::RefPtr<SpineParticleEffect> effect = SpineParticleEffect::create(id, type);
        ASSERT_NE(effect.get(), nullptr);
        scene->addChild(effect.get(), 20);
        engine::TrackEntry* entry = effect->getSkeleton()->getState()->getCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->getLoop());

        int completedAt = -1;
        int frame = 0;
        bool completed = false;
        while (effect->getParent() && frame < 120) {
            director().stepFrame();
            ++frame;
            if (!completed && effect->getSkeleton()->getState()->getCurrent(0)
                && effect->getSkeleton()->getState()->getCurrent(0)->getTrackTime() >= 0.5f) {
                completed = true;
                completedAt = frame;
            }
        }
        EXPECT_EQ(effect->getParent(), nullptr) << "type " << type;
        EXPECT_EQ(frame, completedAt + 1) << "type " << type;
        EXPECT_GE(frame, 30);
    }
}

// With the particle editor's groups: real groups of "spark" ride the bones, and a group
// that finishes and leaves the skeleton early is simply no longer seen; the effect still
// ends on its animation's completion.
TEST_F(SpineParticleEffectTest, RealGroupsFollowBonesAndMayFinishFirst)
{
    using testsupport::Dec;
    testsupport::ParticleFile file;
    file.groups = {testsupport::groupOf("spark", {{"dot", Dec(0), Dec(0), 0, "", {}}})};
    // One burst of 3 particles living 0.2 s, one loop of 0.2 s, removed when done.
    file.descriptions = {testsupport::emitterDescription("spark\\main\\dot", false, Dec(3), Dec(1, 2), 5, Dec(1, 2))};
    ASSERT_TRUE(testsupport::loadParticleFile(file));
    cc::setEffectParticleGroupMaker(nullptr);

    addHeroSide();
    records.newEffects[{1, 2}] = {"hero", "walk", "spark", "root,hand", ""};
    engine::RefPtr<SpineParticleEffect> effect = SpineParticleEffect::create(62, SpineParticleEffect::kLineDeath);
    ASSERT_NE(effect.get(), nullptr);
    scene->addChild(effect.get(), 20);
    const auto& groups = effect->getBoneGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].group->getName(), "spark");

    director().runFrames(6);
    for (const auto& attached : groups) {
        const engine::Vec2 bone = boneAt(*effect, attached.bone);
        EXPECT_NEAR(attached.group->getPositionX(), bone.x, 1e-3f);
        EXPECT_NEAR(attached.group->getPositionY(), bone.y, 1e-3f);
        EXPECT_EQ(attached.group->getParent(), effect->getSkeleton());
    }
    ASSERT_TRUE(director().runUntil([&] { return groups[0].group->getParent() == nullptr; }, 50));
    EXPECT_EQ(effect->getParent(), scene);
    ASSERT_TRUE(director().runUntil([&] { return effect->getParent() == nullptr; }, 80));

    cc::ExtendParticleDataManager::getInstance().clear();
}

} // namespace
