#pragma once

#include "engine/math/Rect.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class Atlas;
class SkeletonData;
} // namespace engine

namespace cc {

class InputStream;

// One skeletal animation: the texture atlas and skeleton data read by the engine's skeletal
// runtime, plus what the maker's side file (".sp") adds: sound cues appended to the named
// skeletal animations (SoundTimeline), action names by index and a collision and an attack
// box per action name. Shared by every player that shows it.
//
// ".sp": J-int16 cue count; per cue a string animation name, a J-int16 key count k and,
// when k > 0, k pairs of a string time in seconds and a J-int16 sound id. Then a J-int16
// action count; per action, in index order, a string name, the attack box and the
// collision box (each left, top, right, bottom as J-int16). Entries cut short by the end
// of the file are dropped; those read whole are kept.
class SpineAnimationData {
public:
    SpineAnimationData(std::shared_ptr<engine::Atlas> atlas, std::shared_ptr<engine::SkeletonData> skeleton);
    SpineAnimationData(const SpineAnimationData&) = delete;
    SpineAnimationData& operator=(const SpineAnimationData&) = delete;

    // Loads "EFFECT/<name>.atlas" and "EFFECT/<name>.json", then the side file
    // "ANIMATION/<name>.sp" when it exists. Null when the atlas file does not exist or the
    // atlas or the skeleton fails to load.
    static std::shared_ptr<SpineAnimationData> createWithFileName(const std::string& name);
    // Reads a side file (see above). A cue naming no animation of the skeleton is skipped.
    void addSoundTimeLineData(InputStream& stream);

    const std::shared_ptr<engine::Atlas>& getAtlas() const { return _atlas; }
    const std::shared_ptr<engine::SkeletonData>& getSkeletonData() const { return _skeleton; }

    // The animation's file name (set by the cache).
    const std::string& getFileName() const { return _fileName; }
    void setFileName(const std::string& name) { _fileName = name; }

    // Number of action names the side file gave.
    int getActionCount() const { return static_cast<int>(_actionNames.size()); }
    // The name of the action at `index`; a shared empty text when there is none.
    const std::string& getActionNameByIndex(int index) const;
    // The index of the named action (the last one of that name), or -1.
    int getActionIndexByName(const std::string& name) const;
    // The boxes stored under the name of the action at `index`; the zero rectangle when the
    // index has no name.
    engine::Rect getAttackBox(int index) const;
    engine::Rect getCollisionBox(int index) const;
    // The duration in seconds of the skeletal animation named at `index`; -1 when the
    // skeleton has no animation of that name.
    float getAnimationDuration(int index) const;

private:
    bool readSoundCue(InputStream& stream);
    bool readAction(InputStream& stream, int index);
    engine::Rect boxOf(const std::unordered_map<std::string, engine::Rect>& boxes, int index) const;

    std::shared_ptr<engine::Atlas> _atlas;
    std::shared_ptr<engine::SkeletonData> _skeleton;
    std::string _fileName;
    std::unordered_map<int, std::string> _actionNames;
    std::unordered_map<std::string, int> _actionIndices;
    std::unordered_map<std::string, engine::Rect> _attackBoxes;
    std::unordered_map<std::string, engine::Rect> _collisionBoxes;
};

} // namespace cc
