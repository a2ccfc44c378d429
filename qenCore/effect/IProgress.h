#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "qenCore/base/CreateT.h"

#include <functional>
#include <string>

namespace engine {
class ProgressTimer;
}

namespace cc {

// Midpoint of a segment's timer: 0 (0, 0), 1 (1, 1); other values leave it.
using ProgressMidType = int;
// How a bar grows: 0 along x, 1 along y, 2 along both.
using ProgressUnfoldType = int;
// 0 radial, 1 bar.
using ProgressType = int;

// One segment of a score chain: a progress timer covering the score range
// [minimum, maximum]. A score handed to the first segment walks the chain: every segment up
// to and including the one whose range holds the score shows its share, and each segment
// calls its filled callback once, the first time it is full.
class IProgress : public CreateSimpleT<IProgress, engine::Node> {
public:
    using FilledCallback = std::function<void()>;

    // Shows the score on this segment (unless it is already full) and calls the filled
    // callback the first time the score reaches its maximum.
    virtual void responseScore(int score);
    // True when the segment has a timer and minimum <= score <= maximum.
    virtual bool isMyHandlerScope(int score) const;

    // Passes the score along the chain from this segment, stopping after the segment whose
    // range holds it.
    void handlerMessage(int score);

    void initWithType(ProgressMidType midType, ProgressUnfoldType unfoldType);
    void setNextHandler(IProgress* next) { _nextHandler = next; }
    IProgress* getNextHandler() const { return _nextHandler.get(); }

    // Null when the segment's image could not be loaded; such a segment passes every score on.
    engine::ProgressTimer* getProgressTimer() const { return _timer.get(); }
    int getMinimum() const { return _minimum; }
    int getMaximum() const { return _maximum; }
    bool isFilled() const { return _filled; }

protected:
    friend class CreateSimpleT<IProgress, engine::Node>;
    IProgress();
    ~IProgress() override;

    // Shared part of the segments' initWith: a timer of the image (none when the image is
    // missing), the range and the callback.
    bool initSegment(const std::string& image, bool radial, int minimum, int maximum, FilledCallback callback);

    engine::RefPtr<engine::ProgressTimer> _timer;
    engine::RefPtr<IProgress> _nextHandler;
    int _minimum = 0;
    int _maximum = 0;
    bool _filled = false;
    FilledCallback _filledCallback;
};

// A segment shown as a radial sweep (reversed direction).
class RadialProgress : public CreateSimpleT<RadialProgress, IProgress> {
public:
    bool initWith(const std::string& image, int minimum, int maximum, FilledCallback callback);

protected:
    friend class CreateSimpleT<RadialProgress, IProgress>;
    RadialProgress() = default;
};

// A segment shown as a bar.
class BarProgress : public CreateSimpleT<BarProgress, IProgress> {
public:
    bool initWith(const std::string& image, int minimum, int maximum, FilledCallback callback);

protected:
    friend class CreateSimpleT<BarProgress, IProgress>;
    BarProgress() = default;
};

} // namespace cc
