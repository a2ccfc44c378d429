/*
 * Turns key lists into a pose at a given time. Each pose-changing timeline asks `locate` for the
 * current key and an eased fraction towards the next, then writes the result into the skeleton's
 * bones, slots or draw order. Bone values are rebuilt from the setup pose on each call, so
 * repeated calls don't accumulate, and a later timeline driving the same property overwrites an
 * earlier one. Events skip `locate` and instead compare key times with the interval between the
 * previous and current time. Timelines hold no playback state; the caller supplies both times.
 */
#include "engine/skeleton/Timeline.h"

#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The cubic from 0 to 1 with control values p1 and p2, at parameter s.
float bezierAt(float s, float p1, float p2)
{
    const float u = 1.f - s;
    return 3.f * u * u * s * p1 + 3.f * u * s * s * p2 + s * s * s;
}

float lerp(float from, float to, float fraction) { return from + (to - from) * fraction; }

} // namespace

KeyCurve KeyCurve::stepped()
{
    KeyCurve curve;
    curve.kind = Kind::Stepped;
    return curve;
}

KeyCurve KeyCurve::bezier(float cx1, float cy1, float cx2, float cy2)
{
    KeyCurve curve;
    curve.kind = Kind::Bezier;
    cx1 = std::min(std::max(cx1, 0.f), 1.f);
    cx2 = std::min(std::max(cx2, 0.f), 1.f);
    // Only the 15 inner points are stored; `ease` supplies (0, 0) and (1, 1) itself, so both loops
    // must agree on this offset of one.
    for (int i = 1; i < kSegments; ++i) {
        const float s = static_cast<float>(i) / kSegments;
        curve._x[i - 1] = bezierAt(s, cx1, cx2);
        // The y control values are not clamped, so an eased fraction may leave 0..1 and overshoot
        // the next key.
        curve._y[i - 1] = bezierAt(s, cy1, cy2);
    }
    return curve;
}

float KeyCurve::ease(float t) const
{
    switch (kind) {
    case Kind::Linear:
        return t;
    case Kind::Stepped:
        return 0.f;
    case Kind::Bezier:
        break;
    }
    // x grows along the curve: find the piece holding t and go straight along it.
    float x0 = 0.f, y0 = 0.f;
    for (int i = 0; i < kSegments; ++i) {
        const float x1 = i < kSegments - 1 ? _x[i] : 1.f;
        const float y1 = i < kSegments - 1 ? _y[i] : 1.f;
        if (t <= x1) {
            const float span = x1 - x0;
            // A piece of zero width gives its end value instead of dividing by zero.
            return span > 0.f ? y0 + (y1 - y0) * (t - x0) / span : y1;
        }
        x0 = x1;
        y0 = y1;
    }
    return 1.f;
}

Timeline::~Timeline() = default;

// A non-zero `fraction` is only set when a key `index + 1` exists; callers rely on this to read
// the next key's values without another bounds check.
int KeyedTimeline::locate(float time, float& fraction) const
{
    fraction = 0.f;
    if (times.empty() || time < times.front())
        return -1;
    // Finds the first key strictly later than `time`, so among keys with equal times the last
    // wins: times {0, 1, 1, 2} at time 1 give index 2. The early return above keeps the
    // subtraction from going below zero.
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    const std::size_t index = static_cast<std::size_t>(after - times.begin()) - 1;
    if (index + 1 >= times.size())
        return static_cast<int>(index);
    const float span = times[index + 1] - times[index];
    // A key without a curve leaves the fraction at 0 and so holds its value.
    if (span > 0.f && index < curves.size())
        fraction = curves[index].ease((time - times[index]) / span);
    return static_cast<int>(index);
}

void BoneTimeline::apply(Skeleton& skeleton, float, float time, std::vector<SkeletonEvent>*)
{
    const std::size_t perKey = property == BoneProperty::Rotate ? 1 : 2;
    // A wrong bone index or too few values makes the whole timeline a no-op rather than reading
    // out of range.
    if (bone >= skeleton.getBones().size() || values.size() < times.size() * perKey)
        return;
    Bone& target = skeleton.getBones()[bone];
    const BoneData& setup = target.getData();
    float fraction = 0.f;
    const int key = locate(time, fraction);

    if (property == BoneProperty::Rotate) {
        if (key < 0) {
            target.rotation = setup.rotation;
            return;
        }
        const std::size_t k = static_cast<std::size_t>(key);
        float angle = values[k];
        if (fraction != 0.f) {
            float change = values[k + 1] - angle;
            // Removes whole turns: from 170 to -170 the change is -340, which becomes 20, so
            // halfway the angle is 180.
            change -= 360.f * std::round(change / 360.f); // the shorter way round
            angle += change * fraction;
        }
        target.rotation = setup.rotation + angle;
        return;
    }

    // These neutral values leave the setup pose unchanged when no key has been reached: 1 for the
    // multiplied scale, 0 for the added offsets.
    float vx = property == BoneProperty::Scale ? 1.f : 0.f;
    float vy = vx;
    if (key >= 0) {
        const std::size_t k = static_cast<std::size_t>(key) * 2;
        vx = values[k];
        vy = values[k + 1];
        if (fraction != 0.f) {
            vx = lerp(vx, values[k + 2], fraction);
            vy = lerp(vy, values[k + 3], fraction);
        }
    }
    switch (property) {
    case BoneProperty::Translate:
        target.x = setup.x + vx;
        target.y = setup.y + vy;
        break;
    case BoneProperty::Scale:
        target.scaleX = setup.scaleX * vx;
        target.scaleY = setup.scaleY * vy;
        break;
    case BoneProperty::Shear:
        target.shearX = setup.shearX + vx;
        target.shearY = setup.shearY + vy;
        break;
    // Rotation has already returned above; the case keeps the switch complete.
    case BoneProperty::Rotate:
        break;
    }
}

void AttachmentTimeline::apply(Skeleton& skeleton, float, float time, std::vector<SkeletonEvent>*)
{
    if (slot >= skeleton.getSlots().size() || names.size() < times.size())
        return;
    float fraction = 0.f;
    // The fraction is ignored, since attachments switch at the key and cannot be blended.
    const int key = locate(time, fraction);
    if (key < 0)
        return;
    const std::string& name = names[static_cast<std::size_t>(key)];
    skeleton.getSlots()[slot].setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slot, name));
}

void ColorTimeline::apply(Skeleton& skeleton, float, float time, std::vector<SkeletonEvent>*)
{
    if (slot >= skeleton.getSlots().size() || colors.size() < times.size())
        return;
    Slot& target = skeleton.getSlots()[slot];
    float fraction = 0.f;
    const int key = locate(time, fraction);
    // Unlike an attachment, the colour goes back to its setup value before the first key.
    if (key < 0) {
        target.color = target.getData().color;
        return;
    }
    const std::size_t k = static_cast<std::size_t>(key);
    Color4F color = colors[k];
    if (fraction != 0.f) {
        const Color4F& next = colors[k + 1];
        color = Color4F(lerp(color.r, next.r, fraction), lerp(color.g, next.g, fraction),
                        lerp(color.b, next.b, fraction), lerp(color.a, next.a, fraction));
    }
    target.color = color;
}

void EventTimeline::apply(Skeleton&, float lastTime, float time, std::vector<SkeletonEvent>* events)
{
    if (!events)
        return;
    if (time < lastTime) {
        // Wrapped: the rest of the last loop, then the start of this one.
        collect(lastTime, std::numeric_limits<float>::infinity(), *events);
        // The lower bound is exclusive, so -1 lets a key at time 0 fire. Going from 0.9 to 0.1
        // fires keys at 0.95 and 0.
        collect(-1.f, time, *events);
        return;
    }
    collect(lastTime, time, *events);
}

void EventTimeline::collect(float after, float upTo, std::vector<SkeletonEvent>& events) const
{
    for (std::size_t i = 0; i < times.size() && i < keyEvents.size(); ++i)
        if (times[i] > after && times[i] <= upTo)
            events.push_back(keyEvents[i]);
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float, float time, std::vector<SkeletonEvent>*)
{
    std::vector<Slot*>& drawOrder = skeleton.getDrawOrder();
    std::deque<Slot>& slots = skeleton.getSlots();
    float fraction = 0.f;
    const int key = locate(time, fraction);
    const std::vector<std::size_t>* order =
        key < 0 || static_cast<std::size_t>(key) >= orders.size() ? nullptr : &orders[static_cast<std::size_t>(key)];
    // An order is used only if it has one entry per slot and every index is in range; otherwise,
    // as before the first key, the setup order is restored.
    const bool usable = order && order->size() == slots.size()
                        && std::all_of(order->begin(), order->end(), [&](std::size_t i) { return i < slots.size(); });
    if (!usable) {
        for (std::size_t i = 0; i < slots.size() && i < drawOrder.size(); ++i)
            drawOrder[i] = &slots[i];
        return;
    }
    // Position i gets the slot named by entry i: {2, 0, 1} puts slot 2 first. The slots themselves
    // stay in place; only the pointers change.
    for (std::size_t i = 0; i < order->size() && i < drawOrder.size(); ++i)
        drawOrder[i] = &slots[(*order)[i]];
}

} // namespace engine
