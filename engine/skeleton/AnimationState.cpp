/*
 * Plays skeletal animations on numbered tracks, each with a current entry, a queue of entries to
 * follow and a list of replaced entries awaiting their last pose. update moves time forward and
 * hands tracks over to queued entries; apply then poses the skeleton and works out events and
 * completions. These steps only record notices, which deliver passes to listeners once the tracks
 * have settled. Calling update again without apply ends replaced entries without that last pose.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Tracks are few and numbered by code; a larger index is a mistake, not a request for memory.
constexpr std::size_t kMaxTracks = 64;
} // namespace

// With a duration of 2 and a track time of 5, a looping entry gives 1 and a non-looping one holds
// at 2. The duration test keeps fmod from dividing by zero.
float TrackEntry::getAnimationTime() const
{
    const float duration = _animation->getDuration();
    if (_loop && duration > 0.f)
        return std::fmod(_trackTime, duration);
    return std::min(_trackTime, duration);
}

void TrackEntry::setLoop(bool loop)
{
    const float duration = _animation->getDuration();
    if (_loop && !loop && duration > 0.f && _lastTrackTime > 0.f) {
        // Count time from the start of the loop being played, so the entry plays that loop to
        // its end and completes there instead of jumping to the end at once.
        const float loopStart = duration * std::floor(_lastTrackTime / duration);
        // The loop is chosen by the last applied time, so a completion not yet reported is kept:
        // with duration 2, last time 3.9 and track time 4.1, the times become 1.9 and 2.1, and the
        // next apply completes the entry.
        _trackTime -= loopStart;
        _lastTrackTime -= loopStart;
    }
    _loop = loop;
}

AnimationState::AnimationState(std::shared_ptr<SkeletonData> data) : _data(std::move(data)) {}

AnimationState::~AnimationState() = default;

AnimationState::Track& AnimationState::track(std::size_t index)
{
    // Growing the vector can move its elements, so references to tracks taken earlier must not be
    // used afterwards.
    if (index >= _tracks.size())
        _tracks.resize(index + 1);
    return _tracks[index];
}

TrackEntry* AnimationState::setAnimation(std::size_t track, const std::string& name, bool loop)
{
    // An unknown name, or a state built without data, gives null and leaves the track as it was.
    const SkeletalAnimation* animation = _data ? _data->findAnimation(name) : nullptr;
    return animation ? setAnimation(track, *animation, loop) : nullptr;
}

TrackEntry* AnimationState::setAnimation(std::size_t trackIndex, const SkeletalAnimation& animation, bool loop)
{
    if (trackIndex >= kMaxTracks)
        return nullptr;
    Track& t = track(trackIndex);
    t.queue.clear();
    for (const auto& finishing : t.finishing)
        end(finishing);
    t.finishing.clear();
    if (t.current)
        end(t.current);
    std::shared_ptr<TrackEntry> entry(new TrackEntry(animation, trackIndex, loop));
    start(trackIndex, entry);
    deliver();
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(std::size_t track, const std::string& name, bool loop, float delay)
{
    const SkeletalAnimation* animation = _data ? _data->findAnimation(name) : nullptr;
    return animation ? addAnimation(track, *animation, loop, delay) : nullptr;
}

TrackEntry* AnimationState::addAnimation(std::size_t trackIndex, const SkeletalAnimation& animation, bool loop, float delay)
{
    if (trackIndex >= kMaxTracks)
        return nullptr;
    Track& t = track(trackIndex);
    std::shared_ptr<TrackEntry> entry(new TrackEntry(animation, trackIndex, loop));
    const std::shared_ptr<TrackEntry> last = !t.queue.empty() ? t.queue.back() : t.current;
    if (!last) {
        entry->_delay = std::max(delay, 0.f);
        start(trackIndex, entry);
        deliver();
        return entry.get();
    }
    // A delay of zero or less counts from the end of the previous entry. If that entry loops with
    // duration 2 and has played 5, its current loop ends at 6, so a delay of -0.5 becomes 5.5. A
    // non-looping entry already past its end counts from the time it has reached.
    if (delay <= 0.f) {
        const float duration = last->_animation->getDuration();
        const float played = std::max(last->_trackTime, 0.f);
        if (duration <= 0.f)
            delay += played;
        else if (last->_loop)
            delay += duration * (1.f + std::floor(played / duration));
        else
            delay += std::max(duration, played);
    }
    entry->_delay = std::max(delay, 0.f);
    t.queue.push_back(entry);
    return entry.get();
}

void AnimationState::clearTrack(std::size_t trackIndex)
{
    if (trackIndex >= _tracks.size())
        return;
    Track& t = _tracks[trackIndex];
    t.queue.clear();
    for (const auto& finishing : t.finishing)
        end(finishing);
    t.finishing.clear();
    if (t.current) {
        end(t.current);
        t.current.reset();
    }
    deliver();
}

void AnimationState::clearTracks()
{
    // When a listener calls this, delivery is already under way, and the flag must stay set until
    // the outer deliver finishes.
    const bool outermost = !_delivering;
    _delivering = true; // one delivery for all tracks
    for (std::size_t i = 0; i < _tracks.size(); ++i)
        clearTrack(i);
    if (outermost) {
        _delivering = false;
        deliver();
    }
}

// Includes an entry still waiting out its delay; null for an unused or empty track.
TrackEntry* AnimationState::getCurrent(std::size_t track) const
{
    return track < _tracks.size() ? _tracks[track].current.get() : nullptr;
}

// Records Start at once, even for an entry whose delay is still running; handovers in update leave
// it pending until the replaced entry has ended.
void AnimationState::start(std::size_t trackIndex, std::shared_ptr<TrackEntry> entry)
{
    _tracks[trackIndex].current = entry;
    notify(entry, TrackEventType::Start);
}

void AnimationState::end(const std::shared_ptr<TrackEntry>& entry)
{
    if (entry->_ended)
        return;
    entry->_ended = true;
    entry->_startPending = false;
    notify(entry, TrackEventType::End);
    // Holds a reference until the next update made outside delivery, so pointers handed to callers
    // outlive the entry's removal from its track.
    _ended.push_back(entry);
}

void AnimationState::update(float dt)
{
    if (!_delivering)
        _ended.clear();
    // Entries replaced in an update that was not followed by apply end without their last part.
    for (Track& t : _tracks) {
        for (const auto& finishing : t.finishing)
            end(finishing);
        t.finishing.clear();
        if (t.current && t.current->_startPending) {
            t.current->_startPending = false;
            notify(t.current, TrackEventType::Start);
        }
    }

    for (Track& t : _tracks) {
        TrackEntry* entry = t.current.get();
        if (!entry)
            continue;
        float delta = dt * _timeScale * entry->_timeScale;
        if (entry->_delay > 0.f) {
            entry->_delay -= delta;
            if (entry->_delay > 0.f)
                continue;
            // Time left over after the delay goes to the entry: a delay of 0.1 and a delta of 0.25
            // give it 0.15.
            delta = -entry->_delay;
            entry->_delay = 0.f;
        }
        entry->_trackTime += delta;

        // Queued entries whose start time has come take over; the time past that moment
        // carries over to them (converted through both entries' time scales).
        while (!t.queue.empty() && entry->_trackTime >= t.queue.front()->_delay) {
            std::shared_ptr<TrackEntry> next = t.queue.front();
            t.queue.erase(t.queue.begin());
            // At time 2.3 with a next delay of 2, the overflow is 0.3; an old scale of 2 turns
            // that into 0.15 seconds, which is then multiplied by the new entry's scales. A zero
            // scale carries nothing over.
            const float overflow = entry->_trackTime - next->_delay;
            const float oldScale = _timeScale * entry->_timeScale;
            const float seconds = oldScale != 0.f ? overflow / oldScale : 0.f;
            // Cut back to the handover moment, so the last pose and events do not run past it.
            entry->_trackTime = next->_delay;
            t.finishing.push_back(t.current);
            next->_delay = 0.f;
            next->_trackTime = seconds * _timeScale * next->_timeScale;
            next->_startPending = true;
            t.current = next;
            entry = next.get();
        }
    }
    deliver();
}

void AnimationState::apply(Skeleton& skeleton)
{
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        Track& t = _tracks[i];
        std::vector<std::shared_ptr<TrackEntry>> finishing = std::move(t.finishing);
        t.finishing.clear();
        // The replaced entry gets its last pose and End before the new entry's Start, so listeners
        // hear of the handover in order.
        for (const auto& entry : finishing) {
            applyEntry(&skeleton, entry);
            end(entry);
        }
        if (!t.current)
            continue;
        if (t.current->_startPending) {
            t.current->_startPending = false;
            notify(t.current, TrackEventType::Start);
        }
        applyEntry(&skeleton, t.current);
    }
    deliver();
}

void AnimationState::applyEntry(Skeleton* skeleton, const std::shared_ptr<TrackEntry>& entry)
{
    if (entry->_delay > 0.f)
        return;
    const SkeletalAnimation& animation = *entry->_animation;
    const float duration = animation.getDuration();
    const float now = entry->_trackTime;
    const float before = entry->_lastTrackTime;
    const bool looping = entry->_loop && duration > 0.f;

    float time, lastTime;
    int completions = 0;
    if (looping) {
        time = std::fmod(now, duration);
        lastTime = before < 0.f ? -1.f : std::fmod(before, duration);
        // Counts the loop ends crossed since the last apply: duration 2, before 1.5 and now 4.5
        // give 2 - 0 = 2, so a long step reports both.
        completions = static_cast<int>(std::floor(now / duration) - std::floor(std::max(before, 0.f) / duration));
        completions = std::max(completions, 0);
    } else {
        time = std::min(now, duration);
        lastTime = before < 0.f ? -1.f : std::min(before, duration);
        completions = now >= duration && before < duration ? 1 : 0;
    }

    std::vector<SkeletonEvent>& events = _firedEvents;
    events.clear();
    if (skeleton)
        animation.apply(*skeleton, lastTime, time, false, &events);
    entry->_lastTrackTime = now;

    // Events up to the end of the loop, then the completion, then events after the wrap.
    const bool wrapped = looping && lastTime >= 0.f && time < lastTime;
    std::size_t e = 0;
    // With duration 2, a step from 1.5 to 2.5 reports events after 1.5, then Complete, then those
    // after the wrap. Without looping, all events precede Complete; a looping step that did not
    // wrap reports completions first.
    if (wrapped || !looping)
        for (; e < events.size() && (!wrapped || events[e].time > lastTime); ++e)
            notify(entry, TrackEventType::Event, &events[e]);
    for (int c = 0; c < completions; ++c)
        notify(entry, TrackEventType::Complete);
    for (; e < events.size(); ++e)
        notify(entry, TrackEventType::Event, &events[e]);
}

void AnimationState::notify(const std::shared_ptr<TrackEntry>& entry, TrackEventType type, const SkeletonEvent* event)
{
    _notices.push_back({entry, type, event ? *event : SkeletonEvent()});
}

void AnimationState::deliver()
{
    // A listener that calls back into this object ends up here; the loop already running reaches
    // the notices it added.
    if (_delivering)
        return;
    _delivering = true;
    // Listeners may queue more notices; they are delivered in this same pass. Each notice and
    // listener is copied first: a listener may replace listeners or grow the list.
    for (std::size_t i = 0; i < _notices.size(); ++i) {
        const Notice notice = _notices[i];
        TrackEntry& entry = *notice.entry;
        switch (notice.type) {
        case TrackEventType::Start: {
            // The entry's own listener runs before the shared one. Both are fetched before either
            // runs, so a replacement takes effect from the next notice.
            const TrackListener own = entry._onStart, all = _onStart;
            if (own) own(entry);
            if (all) all(entry);
            break;
        }
        case TrackEventType::End: {
            const TrackListener own = entry._onEnd, all = _onEnd;
            if (own) own(entry);
            if (all) all(entry);
            break;
        }
        case TrackEventType::Complete: {
            const TrackListener own = entry._onComplete, all = _onComplete;
            if (own) own(entry);
            if (all) all(entry);
            break;
        }
        case TrackEventType::Event: {
            const TrackEventListener own = entry._onEvent, all = _onEvent;
            if (own) own(entry, notice.event);
            if (all) all(entry, notice.event);
            break;
        }
        }
    }
    _notices.clear();
    _delivering = false;
}

} // namespace engine
