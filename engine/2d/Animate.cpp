/*
 * Turns the progress of a timed action, 0 to 1 over all loops, into the sprite frame to show. The
 * constructor works out once where each frame starts within a loop. startWithTarget then rewinds
 * the cursor, update moves it forward and stop puts the saved frame back. The cursor only advances
 * within a loop, so update relies on progress that does not run backwards between starts.
 */
#include "engine/2d/Animate.h"

#include "engine/2d/Sprite.h"

#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation)
{
    if (!animation)
        return nullptr;
    return autoreleased(new Animate(animation));
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), _animation(animation)
{
    // Delay units 1, 2, 1 add up to 4 and give the start fractions 0, 0.25 and 0.75. With a total
    // of 0 every frame starts at 0, which avoids the division.
    float total = animation->getTotalDelayUnits();
    float accumulated = 0.f;
    for (const auto& frame : animation->getFrames()) {
        _splitTimes.push_back(total > 0.f ? accumulated / total : 0.f);
        accumulated += frame->getDelayUnits();
    }
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _originalFrame = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        if (_animation->getRestoreOriginalFrame())
            _originalFrame = sprite->getSpriteFrame();
    }
    _nextFrame = 0;
    _executedLoops = 0;
    _currentFrame = -1;
}

void Animate::stop()
{
    if (_originalFrame) {
        if (auto* sprite = dynamic_cast<Sprite*>(getTarget()))
            sprite->setSpriteFrame(_originalFrame.get());
    }
    // Dropped after use, so a second stop has nothing to restore.
    _originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float progress)
{
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = _animation->getFrames();
    if (!sprite || frames.empty())
        return;
    float t = progress;
    unsigned int loops = _animation->getLoops();
    // Progress 0.6 over 2 loops gives t = 1.2, which is loop 1 at 0.2. Progress 1 is left out
    // because fmod would turn it into 0; as t = 1 it lets the last loop run to its final frame.
    if (t < 1.f && loops > 0) {
        t *= static_cast<float>(loops);
        unsigned int loop = static_cast<unsigned int>(t);
        if (loop > _executedLoops) {
            _nextFrame = 0;
            _executedLoops = loop;
        }
        t = std::fmod(t, 1.f);
    }
    // One long step may pass several frames; each is set in turn and the last one stays.
    for (std::size_t i = _nextFrame; i < frames.size(); ++i) {
        if (_splitTimes[i] > t)
            break;
        sprite->setSpriteFrame(frames[i]->getSpriteFrame());
        _currentFrame = static_cast<int>(i);
        _nextFrame = i + 1;
    }
}

Animate* Animate::clone() const { return copyTagTo(create(_animation->clone())); }

Animate* Animate::reverse() const
{
    // The steps are cloned, so the reversed animation shares no AnimationFrame with this one.
    std::vector<AnimationFrame*> reversed;
    const auto& frames = _animation->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        reversed.push_back((*it)->clone());
    Animation* animation = Animation::create(reversed, _animation->getDelayPerUnit(), _animation->getLoops());
    animation->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(animation);
}

} // namespace engine
