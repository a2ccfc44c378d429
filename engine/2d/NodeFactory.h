#pragma once

#include <utility>

namespace engine {

// The second half of every `create` factory: runs `init` on a freshly constructed object and
// hands it to the auto-release pool, or deletes it and returns null when `init` fails.
template <typename T, typename Init>
T* autoreleasedIfInitialised(T* object, Init&& init)
{
    if (!std::forward<Init>(init)(object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
