/*
 * Hands loading to the factories of the two data classes and labels what they return with the
 * animation's file name, passing a failed load on as null.
 */
#include "qenCore/animation/AnimationFileLoader.h"

#include "qenCore/animation/AnimationData.h"
#include "qenCore/animation/SpineAnimationData.h"

namespace cc {

std::shared_ptr<AnimationData> AnimationFileLoader::loadAnimationData(const std::string& fileName, const std::string& path)
{
    std::shared_ptr<AnimationData> data = AnimationData::createWithFileName(path);
    // The clip factory is given the path, while the label is the separate fileName; a null result
    // has nothing to label.
    if (data) data->setFileName(fileName);
    return data;
}

std::shared_ptr<SpineAnimationData> AnimationFileLoader::loadSpineAnimationData(const std::string& fileName)
{
    std::shared_ptr<SpineAnimationData> data = SpineAnimationData::createWithFileName(fileName);
    if (data) data->setFileName(fileName);
    return data;
}

float AnimationFileLoader::getSpineAnimationDuration(const SpineAnimationData& data, int actionIndex) const
{
    return data.getAnimationDuration(actionIndex);
}

} // namespace cc
