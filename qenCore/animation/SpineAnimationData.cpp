/*
 * Loads a skeletal animation and joins to it the sound cues and action table of an optional side
 * file. The atlas is loaded first because the skeleton is read against it; the side file then
 * yields all cues before the actions, from one stream, stopping at the first entry that cannot be
 * read whole. Cues become timelines on the skeleton's own animations, so everyone sharing the
 * skeleton data shares them. Actions are kept by index for the name and by name for the boxes, so
 * a box lookup by index takes two steps.
 */
#include "qenCore/animation/SpineAnimationData.h"

#include "engine/platform/FileUtils.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "qenCore/animation/AnimationFileReading.h"
#include "qenCore/animation/SoundTimeline.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/data/InputStream.h"
#include "qenCore/tools/Tools.h"

#include <vector>

namespace cc {

namespace {

// Least sizes of one entry, given to canHold before reading. An action needs 2 bytes for the empty
// name and eight 16-bit box edges: 2 + 8 * 2 = 18.
constexpr long kSoundKeyBytes = 4; // empty time text, sound id
constexpr long kActionBytes = 18;  // empty name, two boxes

} // namespace

SpineAnimationData::SpineAnimationData(std::shared_ptr<engine::Atlas> atlas,
                                       std::shared_ptr<engine::SkeletonData> skeleton)
    : _atlas(std::move(atlas)), _skeleton(std::move(skeleton))
{
}

std::shared_ptr<SpineAnimationData> SpineAnimationData::createWithFileName(const std::string& name)
{
    const GlobleConfig& config = GlobleConfig::getInstance();
    engine::FileUtils& files = *engine::FileUtils::getInstance();
    const std::string atlasPath = config.getSpineAtlasDataPath(name);
    if (!files.isFileExist(atlasPath)) return nullptr;
    std::shared_ptr<engine::Atlas> atlas = engine::Atlas::createFromFile(atlasPath);
    if (!atlas) return nullptr;
    std::shared_ptr<engine::SkeletonData> skeleton = engine::SkeletonJson::readFile(config.getSpineJsonDataPath(name), atlas);
    if (!skeleton) return nullptr;

    auto data = std::make_shared<SpineAnimationData>(std::move(atlas), std::move(skeleton));
    const std::string sidePath = config.getSpineAnimationDataPath(name);
    // A missing side file is no error: the data is returned with no action names and an action
    // count of 0.
    if (files.isFileExist(sidePath)) {
        InputStream stream(sidePath);
        data->addSoundTimeLineData(stream);
    }
    return data;
}

void SpineAnimationData::addSoundTimeLineData(InputStream& stream)
{
    const int cues = stream.ReadJInt16();
    for (int i = 0; i < cues; ++i) {
        // Entries have no fixed length, so after a broken cue the start of the next entry is
        // unknown; the actions are then not read either.
        if (!readSoundCue(stream)) return;
    }
    const int actions = stream.ReadJInt16();
    for (int index = 0; index < actions; ++index) {
        if (!readAction(stream, index)) return;
    }
}

bool SpineAnimationData::readSoundCue(InputStream& stream)
{
    const std::string animationName = stream.ReadStringUTF8();
    const int keys = stream.ReadJInt16();
    std::vector<float> times;
    std::vector<int> soundIds;
    if (keys > 0) {
        // Tested before the two reserve calls, so a count the stream cannot hold allocates
        // nothing.
        if (!canHold(stream, keys, kSoundKeyBytes)) return false;
        times.reserve(keys);
        soundIds.reserve(keys);
        for (int k = 0; k < keys; ++k) {
            times.push_back(Tools::toFloat(stream.ReadStringUTF8()));
            soundIds.push_back(stream.ReadJInt16());
        }
    }
    if (stream.failed()) return false;
    // The cue has been read whole by now, so when no animation has this name it can be dropped and
    // reading goes on with the next one. A cue without keys still adds an empty timeline.
    if (engine::SkeletalAnimation* animation = _skeleton ? _skeleton->findAnimation(animationName) : nullptr) {
        animation->addTimeline(std::make_unique<SoundTimeline>(std::move(times), std::move(soundIds)));
    }
    return true;
}

bool SpineAnimationData::readAction(InputStream& stream, int index)
{
    if (!canHold(stream, 1, kActionBytes)) return false;
    std::string name = stream.ReadStringUTF8();
    const engine::Rect attack = readLeftTopRightBottom(stream);
    const engine::Rect collision = readLeftTopRightBottom(stream);
    // The maps are written only after this test, so an action enters all four or none.
    if (stream.failed()) return false;
    // When a name repeats, the later action wins. With "run" at 0 and 2, the name gives index 2,
    // and the boxes for index 0 are those read at 2.
    _actionIndices[name] = index;
    _attackBoxes[name] = attack;
    _collisionBoxes[name] = collision;
    // The move must come last, since the lines above still use the name as their key.
    _actionNames[index] = std::move(name);
    return true;
}

const std::string& SpineAnimationData::getActionNameByIndex(int index) const
{
    // A reference is returned, so the empty text has to outlive the call.
    static const std::string none;
    const auto found = _actionNames.find(index);
    return found == _actionNames.end() ? none : found->second;
}

int SpineAnimationData::getActionIndexByName(const std::string& name) const
{
    const auto found = _actionIndices.find(name);
    return found == _actionIndices.end() ? -1 : found->second;
}

engine::Rect SpineAnimationData::boxOf(const std::unordered_map<std::string, engine::Rect>& boxes, int index) const
{
    const auto name = _actionNames.find(index);
    if (name == _actionNames.end()) return engine::Rect();
    const auto found = boxes.find(name->second);
    return found == boxes.end() ? engine::Rect() : found->second;
}

engine::Rect SpineAnimationData::getAttackBox(int index) const
{
    return boxOf(_attackBoxes, index);
}

engine::Rect SpineAnimationData::getCollisionBox(int index) const
{
    return boxOf(_collisionBoxes, index);
}

float SpineAnimationData::getAnimationDuration(int index) const
{
    const auto name = _actionNames.find(index);
    // An index without a name gives -1 as well, the same as a name the skeleton does not have.
    if (name == _actionNames.end() || !_skeleton) return -1.f;
    const engine::SkeletalAnimation* animation = _skeleton->findAnimation(name->second);
    return animation ? animation->getDuration() : -1.f;
}

} // namespace cc
