#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "qenCore/base/CreateT.h"

#include <string>
#include <vector>

namespace engine {
class ProgressTimer;
}

// A bar made of several images laid end to end, each covering a share of the whole
// percentage, with an optional head node riding on the filled edge.
class MultiProgressTimer : public cc::CreateSimpleT<MultiProgressTimer, engine::Node> {
public:
    enum Direction { Upward = 0, Downward = 1, Rightward = 2, Leftward = 3 };

    struct SubProgressConfig {
        std::string image;
        // Part of the whole percentage the segment covers; the shares add up to 100.
        float share = 0.f;
    };

    struct SubProgressTimer {
        // Null when the image could not be loaded: the share still counts, nothing is drawn.
        engine::RefPtr<engine::ProgressTimer> timer;
        float share = 0.f;
    };

    // A bar of the segments, growing in `direction`; `head` may be null.
    static MultiProgressTimer* create(const std::vector<SubProgressConfig>& configs, int direction, engine::Node* head);
    bool initWith(const std::vector<SubProgressConfig>& configs, int direction, engine::Node* head);

    // Fills the segments in order (directions 0 and 2) or in reverse (1 and 3) up to `percentage`.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }

    static bool isVertical(int direction) { return direction == Upward || direction == Downward; }
    static bool isPositiveSequence(int direction) { return direction == Upward || direction == Rightward; }

    const std::vector<SubProgressTimer>& getSegments() const { return _segments; }
    engine::Node* getHead() const { return _head.get(); }

protected:
    friend class cc::CreateSimpleT<MultiProgressTimer, engine::Node>;
    MultiProgressTimer();
    ~MultiProgressTimer() override;

private:
    // The segment's length along the bar's axis.
    float segmentLength(const SubProgressTimer& segment) const;

    std::vector<SubProgressTimer> _segments;
    int _direction = Upward;
    engine::RefPtr<engine::Node> _head;
    float _percentage = 0.f;
};
