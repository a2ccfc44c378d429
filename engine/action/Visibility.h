#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float) override;
    Show* clone() const override;
    // Hide.
    ActionInstant* reverse() const override;

protected:
    Show() = default;
};

// Makes the node invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float) override;
    Hide* clone() const override;
    // Show.
    ActionInstant* reverse() const override;

protected:
    Hide() = default;
};

// Flips the node's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float) override;
    ToggleVisibility* clone() const override;
    // Another toggle.
    ToggleVisibility* reverse() const override;

protected:
    ToggleVisibility() = default;
};

} // namespace engine
