#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Blinks the node the given number of times over the duration: each blink is a slice of the
// duration, hidden in its first half and shown in its second. When the action stops (at its
// end or earlier), the node's visibility is put back as it was at the start. Zero blinks
// leave the node alone.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned int blinks);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    Blink* clone() const override;
    // A blink of the same length and count.
    Blink* reverse() const override;

protected:
    Blink(float duration, unsigned int blinks) : ActionInterval(duration), _blinks(blinks) {}

    unsigned int _blinks;
    bool _originalVisible = true;
};

} // namespace engine
