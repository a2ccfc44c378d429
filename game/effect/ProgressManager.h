#pragma once

#include "qenCore/effect/IProgress.h"

#include <string>

// Holds the first segment of a score chain and hands every score to it.
class ProgressManager {
public:
    // A bar segment (type 1) or a radial one (type 0); null for other types.
    static cc::IProgress* create(cc::ProgressType type, const std::string& image, int minimum, int maximum,
                                 cc::IProgress::FilledCallback callback);

    void setStartProgress(cc::IProgress* segment) { _startProgress = segment; }
    cc::IProgress* getStartProgress() const { return _startProgress.get(); }
    // Passes the score along the chain from the start segment, if any.
    void Run(int score);

private:
    engine::RefPtr<cc::IProgress> _startProgress;
};
