#pragma once

#include <memory>
#include <string>

namespace cc {

class AnimationData;
class SpineAnimationData;

// How the editor data manager's two animation caches get their data: the animation-data
// code installs its loader with EditorDataManager::setAnimationDataLoader. Until one is
// installed the default loader loads nothing, so every animation request gives null and
// every skeletal duration -1.
class AnimationDataLoader {
public:
    virtual ~AnimationDataLoader() = default;

    // The frame-clip data of the animation `fileName`, read from `path` (the
    // "ANIMATION/<name>.actor" path built by GlobleConfig); the loaded data records
    // `fileName`. Null when the file cannot be loaded.
    virtual std::shared_ptr<AnimationData> loadAnimationData(const std::string& fileName, const std::string& path) = 0;
    // The skeletal-animation data of `fileName` (the name is passed on unchanged); null when
    // it cannot be loaded.
    virtual std::shared_ptr<SpineAnimationData> loadSpineAnimationData(const std::string& fileName) = 0;
    // The duration in seconds of the skeletal animation whose name `data` lists at
    // `actionIndex`; -1 when the skeleton has no animation of that name.
    virtual float getSpineAnimationDuration(const SpineAnimationData& data, int actionIndex) const = 0;
};

// The loader in place until the animation-data code installs its own: loads nothing.
class NullAnimationDataLoader : public AnimationDataLoader {
public:
    std::shared_ptr<AnimationData> loadAnimationData(const std::string&, const std::string&) override { return nullptr; }
    std::shared_ptr<SpineAnimationData> loadSpineAnimationData(const std::string&) override { return nullptr; }
    float getSpineAnimationDuration(const SpineAnimationData&, int) const override { return -1.f; }
};

} // namespace cc
