#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/2d/Animation.h"

#include <vector>

namespace engine {

// Plays an Animation on a Sprite: each frame is shown from the moment its share of the
// loop has passed. The duration is the animation's duration times its loops. When the
// animation restores the original frame, the sprite gets back, at stop, the frame it
// showed at the start. A target that is not a sprite is left alone.
class Animate : public ActionInterval {
public:
    // Null when the animation is null.
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return _animation.get(); }
    // The index of the frame shown last (-1 before the first).
    int getCurrentFrameIndex() const { return _currentFrame; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;

protected:
    explicit Animate(Animation* animation);

    RefPtr<Animation> _animation;
    // Where each frame starts, as a fraction of one loop.
    std::vector<float> _splitTimes;
    RefPtr<SpriteFrame> _originalFrame;
    std::size_t _nextFrame = 0;
    unsigned int _executedLoops = 0;
    int _currentFrame = -1;
};

} // namespace engine
