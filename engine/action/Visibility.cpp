/*
 * Instant actions that set or flip the visibility of their target when updated, ignoring the
 * progress value and doing nothing without a target.
 */
#include "engine/action/Visibility.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    return autoreleased(new Show());
}

void Show::update(float)
{
    if (Node* target = getTarget())
        target->setVisible(true);
}

Show* Show::clone() const
{
    return copyTagTo(create());
}

// Hide's reverse is Show in turn, so reversing twice gives the original kind of action back.
ActionInstant* Show::reverse() const
{
    return Hide::create();
}

Hide* Hide::create()
{
    return autoreleased(new Hide());
}

void Hide::update(float)
{
    if (Node* target = getTarget())
        target->setVisible(false);
}

Hide* Hide::clone() const
{
    return copyTagTo(create());
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create()
{
    return autoreleased(new ToggleVisibility());
}

void ToggleVisibility::update(float)
{
    // Reads the state at update time, so two toggles in a row cancel out.
    if (Node* target = getTarget())
        target->setVisible(!target->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const
{
    return copyTagTo(create());
}

// A toggle undoes itself, so its reverse is simply another one.
ToggleVisibility* ToggleVisibility::reverse() const
{
    return create();
}

} // namespace engine
