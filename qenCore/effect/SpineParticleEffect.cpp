/*
 * Builds a node from table records: the piece id and effect type choose a record, whose texts name
 * the skeleton, animation, bones and particle groups. init reads the names first, then creates the
 * skeleton, then the groups, because bone positions come from the skeleton. Entering the scene
 * starts the animation, and its completion queues the node's removal. Between the two, update
 * copies bone positions to the attached groups.
 */
#include "qenCore/effect/SpineParticleEffect.h"

#include "engine/skeleton/Bone.h"
#include "qenCore/animation/Spine.h"
#include "qenCore/effect/EffectParticleGroup.h"
#include "qenCore/effect/SpineEffectRecords.h"
#include "qenCore/tools/Tools.h"

namespace {

// Returns a reference to the one shared pointer, so setRecords can replace it through the call.
// The source is not owned and must outlive its use by effects being created.
const SpineEffectRecords*& records()
{
    static const SpineEffectRecords* current = nullptr;
    return current;
}

// Effect rows holding the main groups of the line special's death and the colour-bomb pair.
constexpr int kLineDeathRow = 0;
constexpr int kColorBombPairRow = 5;
// New-effect kinds.
constexpr int kKindColorBombPair = 3;
constexpr int kKindHorizontalBlast = 4;
constexpr int kKindVerticalBlast = 5;

bool isHorizontalLine(int id)
{
    return id >= 60 && id <= 65;
}

bool isVerticalLine(int id)
{
    return id >= 50 && id <= 55;
}

} // namespace

void SpineParticleEffect::setRecords(const SpineEffectRecords* source)
{
    records() = source;
}

// The id gives the colour as its offset in the line range, and the type gives the kind. Id 63 is
// horizontal with colour 3: kind 1 for a line death, kind 4 for a blast. Id 52 is vertical with
// colour 2: kind 0 or 5. An id outside both ranges keeps colour 0.
SpineParticleEffect::Choice SpineParticleEffect::chooseRecord(int id, SPEffectType type)
{
    Choice choice;
    if (isHorizontalLine(id))
        choice.colour = id - 60;
    else if (isVerticalLine(id))
        choice.colour = id - 50;
    switch (type) {
    case kColorBombPair:
        choice.kind = kKindColorBombPair;
        choice.colour = 0;
        break;
    case kLineDeath:
        choice.kind = isHorizontalLine(id) ? 1 : 0;
        break;
    case kLineBlast:
        choice.kind = isHorizontalLine(id) ? kKindHorizontalBlast : isVerticalLine(id) ? kKindVerticalBlast : 0;
        break;
    default:
        choice = Choice{};
        break;
    }
    return choice;
}

void SpineParticleEffect::initMember(int id)
{
    const Choice choice = chooseRecord(id, _effectType);
    const SpineEffectRecords* source = records();
    // Without a source the record keeps its empty texts, which later steps treat as nothing to
    // build.
    SpineEffectRecords::NewEffect record;
    if (source) record = source->getNewEffect(choice.kind, choice.colour);
    // Only the blast takes its main group from the new-effect record; the death and the pair read
    // theirs from fixed effect rows.
    switch (_effectType) {
    case kColorBombPair:
        _mainGroupName = source ? source->getEffectGroupName(kColorBombPairRow) : std::string();
        break;
    case kLineDeath:
        _mainGroupName = source ? source->getEffectGroupName(kLineDeathRow) : std::string();
        break;
    case kLineBlast:
        _mainGroupName = record.mainGroup;
        break;
    default:
        _mainGroupName.clear();
        break;
    }
    _skeletonFileName = record.skeleton;
    _animationName = record.animation;
    _boneGroupName = record.boneGroup;
    // The check gives an empty list for an empty text, without depending on what split returns for
    // it.
    _boneNames = record.bones.empty() ? std::vector<std::string>{} : cc::Tools::split(record.bones, ",");
}

bool SpineParticleEffect::init()
{
    if (!Node::init()) return false;
    initMember(_pieceId);

    _skeleton = _skeletonFileName.empty() ? nullptr : cc::Spine::create(_skeletonFileName);
    if (_skeleton) addChild(_skeleton, 0);

    addMainGroup();
    // A blast has no bone groups to move, so it skips both the attaching and the scheduled update.
    if (_effectType == kLineBlast) return true;
    attachBoneGroups();
    scheduleUpdate();
    return true;
}

// The pair's group is placed on its bone and added to the skeleton, so without either it is not
// created. For other types the group sits at this node's origin, above the skeleton, and needs no
// skeleton.
void SpineParticleEffect::addMainGroup()
{
    if (_mainGroupName.empty()) return;
    if (_effectType != kColorBombPair) {
        _mainGroup = cc::createEffectParticleGroup(_mainGroupName);
        if (!_mainGroup) return;
        _mainGroup->setPosition(0.f, 0.f);
        addChild(_mainGroup, 1);
        return;
    }
    engine::Vec2 at;
    if (!_skeleton || !bonePosition(kMainGroupBone, at)) return;
    _mainGroup = cc::createEffectParticleGroup(_mainGroupName);
    if (!_mainGroup) return;
    _mainGroup->setPosition(at);
    _skeleton->addChild(_mainGroup, 1);
}

void SpineParticleEffect::attachBoneGroups()
{
    if (!_skeleton) return;
    for (const std::string& bone : _boneNames) {
        engine::Vec2 at;
        if (!bonePosition(bone, at)) continue;
        cc::ParticleGroup* group = cc::createEffectParticleGroup(_boneGroupName);
        if (!group) continue;
        group->setPosition(at);
        _skeleton->addChild(group, 1);
        // Each group keeps the name of its own bone, so a missing bone earlier in the list
        // never shifts the later groups onto the wrong bones.
        _boneGroups.push_back(BoneGroup{bone, group});
    }
}

// Groups are children of the skeleton, so these coordinates can be used as their positions
// directly. When the bone is missing, `out` is left untouched.
bool SpineParticleEffect::bonePosition(const std::string& bone, engine::Vec2& out) const
{
    const engine::Bone* found = _skeleton ? _skeleton->findBone(bone) : nullptr;
    if (!found) return false;
    out = engine::Vec2(found->getWorldX(), found->getWorldY());
    return true;
}

void SpineParticleEffect::onEnter()
{
    Node::onEnter();
    if (!_skeleton) return;
    // Track 0 plays without looping, so the completion that ends the effect is reached.
    _skeleton->setAnimation(0, _animationName, false);
    // The listener runs inside the skeleton's own update: the removal waits for the next
    // pass of the main-thread queue, holding the effect alive until then.
    _skeleton->setCompleteListener([this](engine::TrackEntry&) {
        engine::RefPtr<engine::Node> self(this);
        cc::Tools::pushFunctionToMainThread([self] { self->removeFromParent(); });
    });
}

void SpineParticleEffect::update(float /*dt*/)
{
    for (const BoneGroup& attached : _boneGroups) {
        engine::Vec2 at;
        // A group whose bone is not found stays where it was.
        if (bonePosition(attached.bone, at)) attached.group->setPosition(at);
    }
}
