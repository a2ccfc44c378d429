#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/2d/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

// One step of a frame animation: a sprite frame shown for `delayUnits` units.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);

    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    void setSpriteFrame(SpriteFrame* frame) { _frame = frame; }
    float getDelayUnits() const { return _delayUnits; }
    void setDelayUnits(float units) { _delayUnits = units; }
    AnimationFrame* clone() const;

private:
    AnimationFrame() = default;

    RefPtr<SpriteFrame> _frame;
    float _delayUnits = 1.f;
};

// A sequence of sprite frames with a delay per unit in seconds, a loop count, and whether
// the sprite gets its original frame back when the animation stops.
class Animation : public Ref {
public:
    static Animation* create();
    // Each frame one unit long. Null frames are skipped.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.f,
                                             unsigned int loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture of an image file; nothing is added when it cannot be loaded.
    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return _frames; }
    float getTotalDelayUnits() const;
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
    // Seconds of one loop.
    float getDuration() const { return getTotalDelayUnits() * _delayPerUnit; }
    unsigned int getLoops() const { return _loops; }
    void setLoops(unsigned int loops) { _loops = loops; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

    Animation* clone() const;

private:
    Animation() = default;

    std::vector<RefPtr<AnimationFrame>> _frames;
    float _delayPerUnit = 0.f;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace engine
