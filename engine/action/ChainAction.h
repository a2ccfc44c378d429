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
class ChainAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

protected:
    explicit ChainAction(float duration) : ActionInterval(duration) {}

    virtual std::size_t segmentCount() const = 0;
    virtual FiniteTimeAction* segmentAction(std::size_t index) const = 0;
    // Start of the segment in seconds from the start of the chain.
    virtual double segmentStart(std::size_t index) const = 0;

private:
    std::size_t _current = 0;
    bool _currentRunning = false;
};

} // namespace engine
