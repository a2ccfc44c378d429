#pragma once

#include "qenCore/data/AnimationDataLoader.h"

namespace cc {

// The loader behind the editor data manager's two animation caches: frame-clip data from the
// ".actor" file (AnimationData::createWithFileName) and skeletal data from the skeleton,
// its atlas and its side file (SpineAnimationData::createWithFileName). Both record the
// animation's file name in the data they load.
//
// Installed at start-up with
//     EditorDataManager::getInstance().setAnimationDataLoader(std::make_unique<AnimationFileLoader>());
class AnimationFileLoader : public AnimationDataLoader {
public:
    std::shared_ptr<AnimationData> loadAnimationData(const std::string& fileName, const std::string& path) override;
    std::shared_ptr<SpineAnimationData> loadSpineAnimationData(const std::string& fileName) override;
    float getSpineAnimationDuration(const SpineAnimationData& data, int actionIndex) const override;
};

} // namespace cc
