#pragma once

#include "engine/action/ActionInterval.h"

#include <cstddef>

namespace engine {

// Common base of Sequence and Repeat: a row of segments played one after another, each an
// action with its own start time. The chain maps its progress to a time T on the row and
// brings the segments up to T:
// - a segment is started when T reaches it; every segment T has passed gets update(1) and
//   stop before the next one starts, even when one frame covers several segments;
// - a segment of zero length is finished as soon as it is reached (its update(1) comes once);
// - the last segment stays running until the chain stops, so an ease that overshoots past
//   the end, or comes back, moves it beyond and back; likewise an ease that starts below 0
//   extrapolates the first segment. Time never runs back into a segment already finished:
//   the current segment holds at its start instead (no work is undone or done twice).
// A chain that reaches an endless segment (a repeat-forever) is endless itself: it advances by
// frame time, finishes the segments before that one as above and then steps the endless one
// from then on; whatever follows it never runs.
class ChainAction : public ActionInterval {
public:
    bool isDone() const override { return !isEndless() && ActionInterval::isDone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float progress) override;

protected:
    explicit ChainAction(float duration) : ActionInterval(duration) {}

    virtual std::size_t segmentCount() const = 0;
    virtual FiniteTimeAction* segmentAction(std::size_t index) const = 0;
    // Start of the segment in seconds from the start of the chain.
    virtual double segmentStart(std::size_t index) const = 0;

private:
    // Brings the segments up to `time` seconds from the start of the chain.
    void advanceTo(double time);

    std::size_t _current = 0;
    bool _currentRunning = false;
    // Endless chains: time stepped so far, and up to when the endless segment was stepped.
    double _clock = 0.0;
    double _steppedUntil = 0.0;
};

} // namespace engine
