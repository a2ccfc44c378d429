/*
 * Builds the timed frame lists that an animation plays. Every way of adding a picture ends in a
 * list of reference-counted steps, each holding a sprite frame and a length in units. The length
 * of a loop is the sum of those units times the seconds per unit, so changing either one retimes
 * the animation.
 */
#include "engine/2d/Animation.h"

#include "engine/renderer/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits)
{
    auto* step = new AnimationFrame();
    step->_frame = frame;
    step->_delayUnits = delayUnits;
    // The pool takes over the creator's reference, so a caller that wants to keep the step must
    // hold one of its own.
    step->autorelease();
    return step;
}

AnimationFrame* AnimationFrame::clone() const { return create(_frame.get(), _delayUnits); }

Animation* Animation::create()
{
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops)
{
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    Animation* animation = create();
    // Steps that are null or have no picture are dropped. The others are shared with the caller,
    // not copied, so a later change to one of them shows here too.
    for (AnimationFrame* frame : frames)
        if (frame && frame->getSpriteFrame())
            animation->_frames.emplace_back(frame);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame)
        _frames.emplace_back(AnimationFrame::create(frame, 1.f));
}

void Animation::addSpriteFrameWithFile(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture)
        addSpriteFrameWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect)
{
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

// Summed anew on each call, because a step's units can change after it was added. Units 1, 2, 1
// give 4; at 0.1 s per unit a loop lasts 0.4 s.
float Animation::getTotalDelayUnits() const
{
    float total = 0.f;
    for (const auto& frame : _frames)
        total += frame->getDelayUnits();
    return total;
}

Animation* Animation::clone() const
{
    Animation* copy = create();
    // Steps are copied but their sprite frames are shared, so a new delay in the copy leaves this
    // animation as it was.
    for (const auto& frame : _frames)
        copy->_frames.emplace_back(frame->clone());
    copy->_delayPerUnit = _delayPerUnit;
    copy->_loops = _loops;
    copy->_restoreOriginalFrame = _restoreOriginalFrame;
    return copy;
}

} // namespace engine
