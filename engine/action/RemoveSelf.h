#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Removes the node from its parent, by default with clean-up (which stops this action and
// every other action of the node). The node lives on as long as someone holds it.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float) override;
    RemoveSelf* clone() const override;
    // The same removal.
    RemoveSelf* reverse() const override;

    bool isCleanup() const { return _cleanup; }

protected:
    explicit RemoveSelf(bool cleanup) : _cleanup(cleanup) {}

    bool _cleanup;
};

} // namespace engine
