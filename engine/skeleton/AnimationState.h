#pragma once

#include "engine/skeleton/SkeletalAnimation.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Skeleton;
class SkeletonData;
class TrackEntry;

// What a listener is told about.
enum class TrackEventType { Start, End, Complete, Event };

// Listener signatures. `event` is given for TrackEventType::Event only.
using TrackListener = std::function<void(TrackEntry& entry)>;
using TrackEventListener = std::function<void(TrackEntry& entry, const SkeletonEvent& event)>;

// One animation played (or queued) on a track. Entries are owned by the AnimationState; a
// pointer stays valid until the entry has ended and the next update has begun.
class TrackEntry {
public:
    const SkeletalAnimation& getAnimation() const { return *_animation; }
    std::size_t getTrackIndex() const { return _track; }

    // A looping entry completes at every loop and never ends by itself. Clearing the flag on a
    // playing entry lets it complete at the end of its current loop and hold its last pose.
    bool getLoop() const { return _loop; }
    void setLoop(bool loop);
    // Multiplies the state's time scale for this entry.
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    // For a queued entry: when it starts, in the previous entry's track time. For a current
    // entry: time left before it starts playing.
    float getDelay() const { return _delay; }
    // Seconds played (scaled), and the animation time that gives.
    float getTrackTime() const { return _trackTime; }
    void setTrackTime(float time) { _trackTime = time; }
    float getAnimationTime() const;

    // Listeners of this entry only; they are called before the state-wide ones.
    void setStartListener(TrackListener listener) { _onStart = std::move(listener); }
    void setEndListener(TrackListener listener) { _onEnd = std::move(listener); }
    void setCompleteListener(TrackListener listener) { _onComplete = std::move(listener); }
    void setEventListener(TrackEventListener listener) { _onEvent = std::move(listener); }

private:
    friend class AnimationState;
    TrackEntry(const SkeletalAnimation& animation, std::size_t track, bool loop)
        : _animation(&animation), _track(track), _loop(loop) {}

    const SkeletalAnimation* _animation;
    std::size_t _track;
    bool _loop;
    float _timeScale = 1.f;
    float _delay = 0.f;
    float _trackTime = 0.f;
    float _lastTrackTime = -1.f; // track time at the last apply; -1 before the first
    bool _ended = false;
    bool _startPending = false; // replaced a finishing entry; starts once that one ended
    TrackListener _onStart, _onEnd, _onComplete;
    TrackEventListener _onEvent;
};

// Plays animations on numbered tracks (higher tracks are applied over lower ones). Each
// track has a current entry and a queue. `update` advances time and moves to queued entries;
// `apply` poses a skeleton, calls the timelines with each entry's (last, new) animation time
// and reports events, completions and ends.
//
// Listener order is fixed: tracks in index order; per entry its events before a loop wrap,
// then its completion, then its events after the wrap; an entry that is replaced or cleared
// reports its end before the next entry's start. Listeners may set, add or clear animations:
// such calls take effect at once and their notifications are delivered after the ones
// already pending, never nested inside another listener.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    // Replaces the track's current entry (which ends) and drops its queue. Null (and no change)
    // when the data has no animation of that name.
    TrackEntry* setAnimation(std::size_t track, const std::string& name, bool loop);
    TrackEntry* setAnimation(std::size_t track, const SkeletalAnimation& animation, bool loop);
    // Queues an animation after the track's last entry. `delay` > 0: seconds after that entry
    // started; `delay` ≤ 0: when that entry ends (a looping one: at the end of its current
    // loop), plus `delay`. On an empty track the entry starts now, after `delay` seconds.
    TrackEntry* addAnimation(std::size_t track, const std::string& name, bool loop, float delay);
    TrackEntry* addAnimation(std::size_t track, const SkeletalAnimation& animation, bool loop, float delay);
    // The current entry ends and the queue is dropped. The skeleton keeps its pose.
    void clearTrack(std::size_t track);
    void clearTracks();
    // The track's current entry; null when the track is empty.
    TrackEntry* getCurrent(std::size_t track) const;
    std::size_t getTrackCount() const { return _tracks.size(); }

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // State-wide listeners (after the entry's own).
    void setStartListener(TrackListener listener) { _onStart = std::move(listener); }
    void setEndListener(TrackListener listener) { _onEnd = std::move(listener); }
    void setCompleteListener(TrackListener listener) { _onComplete = std::move(listener); }
    void setEventListener(TrackEventListener listener) { _onEvent = std::move(listener); }

    void update(float dt);
    void apply(Skeleton& skeleton);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
        // Entries replaced by a queued one during update, still to be applied up to the
        // moment they were replaced and then ended.
        std::vector<std::shared_ptr<TrackEntry>> finishing;
    };
    struct Notice {
        std::shared_ptr<TrackEntry> entry;
        TrackEventType type;
        SkeletonEvent event;
    };

    Track& track(std::size_t index);
    void start(std::size_t track, std::shared_ptr<TrackEntry> entry);
    void end(const std::shared_ptr<TrackEntry>& entry);
    // Applies one entry from its last track time to its current one and queues its notices.
    void applyEntry(Skeleton* skeleton, const std::shared_ptr<TrackEntry>& entry);
    void notify(const std::shared_ptr<TrackEntry>& entry, TrackEventType type, const SkeletonEvent* event = nullptr);
    void deliver();

    std::shared_ptr<SkeletonData> _data;
    std::vector<Track> _tracks;
    float _timeScale = 1.f;
    TrackListener _onStart, _onEnd, _onComplete;
    TrackEventListener _onEvent;
    std::vector<Notice> _notices;
    std::vector<SkeletonEvent> _firedEvents; // reused by applyEntry
    bool _delivering = false;
    // Ended entries, kept until the next update so pointers handed out stay valid meanwhile.
    std::vector<std::shared_ptr<TrackEntry>> _ended;
};

} // namespace engine
