/*
 * Spreads one score over a chain of progress segments, each covering its own range. A message
 * updates segments in order until one claims the score, so those already passed are filled on the
 * way. Each segment turns the score into a percentage for its timer and reports being full once.
 */
#include "qenCore/effect/IProgress.h"

#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"

namespace cc {

IProgress::IProgress() = default;

IProgress::~IProgress() = default;

void IProgress::handlerMessage(int score)
{
    for (IProgress* segment = this; segment; segment = segment->getNextHandler()) {
        segment->responseScore(score);
        // Tested after the update, so the claiming segment shows the score too and later ones are
        // left untouched.
        if (segment->isMyHandlerScope(score)) {
            break;
        }
    }
}

void IProgress::responseScore(int score)
{
    double percent = 0.0;
    if (_maximum != _minimum) {
        // For the range 100 to 300, a score of 150 gives 25 and a score of 400 gives 150. Working
        // in double keeps the subtractions from overflowing int.
        percent = (static_cast<double>(score) - _minimum) / (static_cast<double>(_maximum) - _minimum) * 100.0;
    } else {
        // An empty range is full as soon as the score reaches it.
        percent = score >= _minimum ? 100.0 : 0.0;
    }
    // A timer that has reached 100 is no longer updated, so a lower score later does not empty it.
    if (_timer && _timer->getPercentage() < 100.f) {
        _timer->setPercentage(static_cast<float>(percent));
    }
    if (percent >= 100.0 && !_filled && _filledCallback) {
        // Set before the call, so a callback that sends another score cannot trigger itself again.
        _filled = true;
        _filledCallback();
    }
}

bool IProgress::isMyHandlerScope(int score) const
{
    // Both ends belong to the range, so a score equal to the maximum fills this segment and stops
    // here. Without a timer the segment claims nothing and the message moves on.
    return _timer && _minimum <= score && score <= _maximum;
}

void IProgress::initWithType(ProgressMidType midType, ProgressUnfoldType unfoldType)
{
    if (!_timer) {
        return;
    }
    // Values other than those listed leave the timer's current setting as it is; the same holds
    // for the unfold type below.
    if (midType == 0) {
        _timer->setMidpoint(engine::Vec2(0.f, 0.f));
    } else if (midType == 1) {
        _timer->setMidpoint(engine::Vec2(1.f, 1.f));
    }
    if (unfoldType == 0) {
        _timer->setBarChangeRate(engine::Vec2(1.f, 0.f));
    } else if (unfoldType == 1) {
        _timer->setBarChangeRate(engine::Vec2(0.f, 1.f));
    } else if (unfoldType == 2) {
        _timer->setBarChangeRate(engine::Vec2(1.f, 1.f));
    }
}

bool IProgress::initSegment(const std::string& image, bool radial, int minimum, int maximum, FilledCallback callback)
{
    if (engine::Sprite* sprite = engine::Sprite::create(image)) {
        _timer = engine::ProgressTimer::create(sprite);
    }
    if (_timer) {
        _timer->setType(radial ? engine::ProgressTimer::Type::RADIAL : engine::ProgressTimer::Type::BAR);
        _timer->setReverseDirection(radial);
    }
    // Must follow the creation of the timer, because initWithType does nothing without one.
    initWithType(0, 0);
    _minimum = minimum;
    _maximum = maximum;
    _filledCallback = std::move(callback);
    if (_timer) {
        addChild(_timer.get());
    }
    return true;
}

bool RadialProgress::initWith(const std::string& image, int minimum, int maximum, FilledCallback callback)
{
    return initSegment(image, true, minimum, maximum, std::move(callback));
}

bool BarProgress::initWith(const std::string& image, int minimum, int maximum, FilledCallback callback)
{
    return initSegment(image, false, minimum, maximum, std::move(callback));
}

} // namespace cc
