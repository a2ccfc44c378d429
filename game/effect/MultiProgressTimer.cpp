/*
 * Lays several progress images end to end and drives them as one bar. initWith creates a timer per
 * image, stacks them along the bar's axis and sizes the node to fit. setPercentage then walks the
 * segments in fill order, using up each one's share of the percentage, and moves the head to the
 * resulting edge. The direction stored by initWith governs both the axis and the walking order.
 */
#include "game/effect/MultiProgressTimer.h"

#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"

#include <algorithm>

MultiProgressTimer::MultiProgressTimer() = default;

// The header only forward-declares ProgressTimer; here its full type is known when the segments'
// references are released.
MultiProgressTimer::~MultiProgressTimer() = default;

MultiProgressTimer* MultiProgressTimer::create(const std::vector<SubProgressConfig>& configs, int direction,
                                               engine::Node* head)
{
    MultiProgressTimer* bar = cc::CreateSimpleT<MultiProgressTimer, engine::Node>::create();
    return bar && bar->initWith(configs, direction, head) ? bar : nullptr;
}

bool MultiProgressTimer::initWith(const std::vector<SubProgressConfig>& configs, int direction, engine::Node* head)
{
    _direction = direction;
    const bool vertical = isVertical(direction);
    float width = 0.f;
    float height = 0.f;
    for (const SubProgressConfig& config : configs) {
        SubProgressTimer segment;
        segment.share = config.share;
        if (engine::Sprite* sprite = engine::Sprite::create(config.image)) {
            segment.timer = engine::ProgressTimer::create(sprite);
        }
        if (engine::ProgressTimer* timer = segment.timer.get()) {
            timer->setType(engine::ProgressTimer::Type::BAR);
            timer->setAnchorPoint(engine::Vec2(0.f, 0.f));
            timer->setPercentage(0.f);
            const engine::Size size = timer->getContentSize();
            if (vertical) {
                timer->setBarChangeRate(engine::Vec2(0.f, 1.f));
                // The midpoint is the edge that stays fixed while the image grows: the bottom for
                // Upward, the top for Downward.
                timer->setMidpoint(direction == Upward ? engine::Vec2(0.f, 0.f) : engine::Vec2(0.f, 1.f));
                // The running height is still the sum of the earlier segments here, which is where
                // this one starts; its own length is added afterwards.
                timer->setPosition(0.f, height);
                width = std::max(width, size.width);
                height += size.height;
            } else {
                timer->setBarChangeRate(engine::Vec2(1.f, 0.f));
                timer->setMidpoint(direction == Rightward ? engine::Vec2(0.f, 0.f) : engine::Vec2(1.f, 0.f));
                timer->setPosition(width, 0.f);
                width += size.width;
                height = std::max(height, size.height);
            }
            addChild(timer);
        }
        // Stored even without a timer, so that the segment's share is still used up in
        // setPercentage.
        _segments.push_back(segment);
    }
    setContentSize(engine::Size(width, height));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _head = head;
    if (head) {
        addChild(head);
        // setPercentage later changes only the coordinate along the bar, so the other one set here
        // stays: width / 2 on a vertical bar, 0 on a horizontal one.
        head->setPosition(width / 2.f, 0.f);
    }
    return true;
}

float MultiProgressTimer::segmentLength(const SubProgressTimer& segment) const
{
    // A segment without an image takes no room, so the head stands still while its share fills.
    if (!segment.timer) {
        return 0.f;
    }
    const engine::Size size = segment.timer->getContentSize();
    return isVertical(_direction) ? size.height : size.width;
}

void MultiProgressTimer::setPercentage(float percentage)
{
    _percentage = percentage;
    // Emptying every segment first lets the loop below return early and leave the segments it has
    // not reached empty.
    for (SubProgressTimer& segment : _segments) {
        if (segment.timer) {
            segment.timer->setPercentage(0.f);
        }
    }
    const bool positive = isPositiveSequence(_direction);
    const bool vertical = isVertical(_direction);
    // Filling starts at coordinate 0 for Upward and Rightward, and at the full length for the
    // other two, where the edge moves back towards 0.
    const float sign = positive ? 1.f : -1.f;
    // The filled edge, kept as a whole number as the bar has always done.
    int edge = positive ? 0 : static_cast<int>(vertical ? getContentSize().height : getContentSize().width);
    const auto placeHead = [this, vertical](float along) {
        if (_head) {
            if (vertical) {
                _head->setPositionY(along);
            } else {
                _head->setPositionX(along);
            }
        }
    };

    float rest = percentage;
    const std::size_t count = _segments.size();
    for (std::size_t step = 0; step < count; ++step) {
        SubProgressTimer& segment = _segments[positive ? step : count - 1 - step];
        const float length = segmentLength(segment);
        // The percentage ends in this segment. Rightward with shares 30 and 70, lengths 100 and
        // 200, at 65: the first segment fills, leaving edge 100 and rest 35; the second shows 35 *
        // 100 / 70 = 50 and the head lands at 100 + 50 * 200 * 0.01 = 200.
        if (rest <= segment.share) {
            // A segment without a share shows nothing of a percentage that ends on it.
            const float shown = segment.share > 0.f ? rest * 100.f / segment.share : 0.f;
            if (segment.timer) {
                segment.timer->setPercentage(shown);
            }
            placeHead(static_cast<float>(edge) + sign * shown * length * 0.01f);
            return;
        }
        edge = static_cast<int>(static_cast<float>(edge) + sign * length);
        rest -= segment.share;
        if (segment.timer) {
            segment.timer->setPercentage(100.f);
        }
    }
    // Reached when the percentage exceeds the sum of the shares, or when there are no segments:
    // each image is full and the head rests at the far end.
    placeHead(static_cast<float>(edge));
}
