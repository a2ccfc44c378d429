/*
 * Builds bar or radial score segments and forwards each score to the start segment, which is held
 * by reference pointer.
 */
#include "game/effect/ProgressManager.h"

cc::IProgress* ProgressManager::create(cc::ProgressType type, const std::string& image, int minimum, int maximum,
                                       cc::IProgress::FilledCallback callback)
{
    if (type == 1) {
        cc::BarProgress* bar = cc::BarProgress::create();
        // A failed create and a failed init both give null, so the caller has a single check to
        // make.
        return bar && bar->initWith(image, minimum, maximum, std::move(callback)) ? bar : nullptr;
    }
    if (type == 0) {
        cc::RadialProgress* radial = cc::RadialProgress::create();
        return radial && radial->initWith(image, minimum, maximum, std::move(callback)) ? radial : nullptr;
    }
    return nullptr;
}

void ProgressManager::Run(int score)
{
    if (_startProgress) {
        _startProgress->handlerMessage(score);
    }
}
