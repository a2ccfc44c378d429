#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "qenCore/base/CreateT.h"
#include "qenCore/particle/ParticleGroup.h"

#include <string>
#include <vector>

namespace cc {
class Spine;
}
class SpineEffectRecords;

// A one-shot board effect: a skeletal animation played once, with particle groups of the
// particle editor beside it or glued to bones of the skeleton so that they follow the bones
// while it plays. The records (skeleton, animation, groups, bones) come from the effect
// tables, chosen by the piece id and the effect type. The effect removes itself from its
// parent after the frame its animation completes.
class SpineParticleEffect : public cc::CreateSimpleT<SpineParticleEffect, engine::Node> {
public:
    // 0 line blast, 1 a line special's death effect, 2 the colour-bomb pair. Other values
    // build the skeleton only.
    using SPEffectType = int;
    static constexpr SPEffectType kLineBlast = 0;
    static constexpr SPEffectType kLineDeath = 1;
    static constexpr SPEffectType kColorBombPair = 2;

    // The bone the colour-bomb pair's main group sits on.
    static constexpr const char* kMainGroupBone = "zzz_lizi";

    // create(CandyAndTargetID id, SPEffectType type) (from CreateSimpleT): the effect,
    // auto-released, or null only when the node cannot be initialised; missing skeletons,
    // groups and bones are skipped silently. The caller places it and adds it to the board.

    // The effect tables read by every effect (not owned; null reads neutral records).
    static void setRecords(const SpineEffectRecords* records);

    // One group attached to a bone, with the bone it follows.
    struct BoneGroup {
        std::string bone;
        engine::RefPtr<cc::ParticleGroup> group;
    };

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    cc::Spine* getSkeleton() const { return _skeleton; }
    SPEffectType getEffectType() const { return _effectType; }
    const std::vector<std::string>& getBoneNames() const { return _boneNames; }
    const std::vector<BoneGroup>& getBoneGroups() const { return _boneGroups; }
    cc::ParticleGroup* getMainGroup() const { return _mainGroup; }
    const std::string& getSkeletonFileName() const { return _skeletonFileName; }
    const std::string& getAnimationName() const { return _animationName; }
    const std::string& getMainGroupName() const { return _mainGroupName; }
    const std::string& getBoneGroupName() const { return _boneGroupName; }

    // The colour and new-effect kind chosen for a piece id and an effect type.
    struct Choice {
        int colour = 0;
        int kind = 0;
    };
    static Choice chooseRecord(int id, SPEffectType type);

private:
    friend class cc::CreateSimpleT<SpineParticleEffect, engine::Node>;
    SpineParticleEffect(int id, SPEffectType type) : _pieceId(id), _effectType(type) {}

    void initMember(int id);
    void addMainGroup();
    void attachBoneGroups();
    // Bone's world position in the skeleton's space; false when the bone is missing.
    bool bonePosition(const std::string& bone, engine::Vec2& out) const;

    int _pieceId;
    SPEffectType _effectType;
    cc::Spine* _skeleton = nullptr; // a child
    cc::ParticleGroup* _mainGroup = nullptr; // a child of this node or of the skeleton
    std::vector<std::string> _boneNames;
    std::vector<BoneGroup> _boneGroups;
    std::string _skeletonFileName;
    std::string _animationName;
    std::string _mainGroupName;
    std::string _boneGroupName;
};
