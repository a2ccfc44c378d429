#include "engine/action/RemoveSelf.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    return autoreleased(new RemoveSelf(cleanup));
}

void RemoveSelf::update(float)
{
    // Held for the call: the parent may have held the last reference.
    RefPtr<Node> target = getTarget();
    if (target)
        target->removeFromParentAndCleanup(_cleanup);
}

RemoveSelf* RemoveSelf::clone() const
{
    return copyTagTo(create(_cleanup));
}

RemoveSelf* RemoveSelf::reverse() const
{
    return create(_cleanup);
}

} // namespace engine
