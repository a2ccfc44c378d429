#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

// An event declared by the skeleton file, with the default values of its payload.
struct SkeletonEventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

// An event fired by an animation: its key's time and payload.
struct SkeletonEvent {
    const SkeletonEventData* data = nullptr;
    float time = 0.f;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

// How a value moves from one key to the next: straight, held until the next key, or along
// a cubic Bézier curve from (0, 0) to (1, 1) with two control points. A Bézier curve is
// sampled once when it is made and followed as a polyline of kSegments pieces after that.
struct KeyCurve {
    enum class Kind { Linear, Stepped, Bezier };
    static constexpr int kSegments = 16;

    Kind kind = Kind::Linear;

    static KeyCurve stepped();
    // Control points (cx1, cy1) and (cx2, cy2); x values are clamped to 0..1 so the curve
    // never goes back in time.
    static KeyCurve bezier(float cx1, float cy1, float cx2, float cy2);

    // The eased fraction for a linear fraction `t` (0..1) of the way between two keys.
    float ease(float t) const;

private:
    // Points of the curve at equal parameter steps, (0, 0) and (1, 1) left out.
    float _x[kSegments - 1] = {};
    float _y[kSegments - 1] = {};
};

// Something an animation does over time. `apply` is called each time the animation is
// applied, with the animation time it was at before (`lastTime`, -1 the first time a track
// entry applies it) and the time it is at now, both in seconds. For a looping animation both
// times are within one loop, so `time < lastTime` means it wrapped round since the last call.
class Timeline {
public:
    Timeline() = default;
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    virtual ~Timeline();

    virtual void apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events) = 0;
    // The time of the last key (the animation's duration is the largest of these).
    virtual float getLastKeyTime() const { return 0.f; }
};

// Key times with a curve per key (towards the next one), and the lookup shared by every
// interpolating timeline.
class KeyedTimeline : public Timeline {
public:
    float getLastKeyTime() const override { return times.empty() ? 0.f : times.back(); }

    std::vector<float> times; // ascending
    std::vector<KeyCurve> curves; // one per key (towards the next)

protected:
    // Index of the last key at or before `time`, or -1 before the first key. When the time
    // lies between key i and key i+1, `fraction` is the eased fraction towards key i+1;
    // otherwise it is 0.
    int locate(float time, float& fraction) const;
};

// The parts of a bone's pose a timeline can drive.
enum class BoneProperty { Rotate, Translate, Scale, Shear };

// Rotation keys (degrees added to the setup rotation; the shorter way round between keys),
// or translate / scale / shear keys of two values each. Translation and shear add to the
// setup pose; scale multiplies it. Before the first key the bone keeps its setup value.
class BoneTimeline : public KeyedTimeline {
public:
    BoneTimeline(BoneProperty property, std::size_t bone) : property(property), bone(bone) {}
    void apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events) override;

    BoneProperty property;
    std::size_t bone;
    std::vector<float> values; // one per key for Rotate, two (x, y) otherwise
};

// Which attachment a slot shows from each key on (an empty name shows none). Before the first
// key the slot keeps what it has.
class AttachmentTimeline : public KeyedTimeline {
public:
    explicit AttachmentTimeline(std::size_t slot) : slot(slot) {}
    void apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events) override;

    std::size_t slot;
    std::vector<std::string> names;
};

// A slot's colour, interpolated between keys.
class ColorTimeline : public KeyedTimeline {
public:
    explicit ColorTimeline(std::size_t slot) : slot(slot) {}
    void apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events) override;

    std::size_t slot;
    std::vector<Color4F> colors;
};

// Events fire once when their key time is crossed: lastTime < key ≤ time, or, after a wrap,
// lastTime < key (to the end) and then key ≤ time (from the start).
class EventTimeline : public KeyedTimeline {
public:
    void apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events) override;

    std::vector<SkeletonEvent> keyEvents; // one per key, in key order

private:
    void collect(float after, float upTo, std::vector<SkeletonEvent>& events) const;
};

// Draw-order changes: per key, the slot index drawn at each position (empty: the setup order).
class DrawOrderTimeline : public KeyedTimeline {
public:
    void apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events) override;

    std::vector<std::vector<std::size_t>> orders;
};

} // namespace engine
