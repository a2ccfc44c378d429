/*
 * Takes raw storage from the global operator new, zero-fills it and releases it again.
 */
#include "qenCore/base/CreateT.h"

#include <cstring>

namespace cc {

void* allocateZeroed(std::size_t size)
{
    void* storage = ::operator new(size);
    std::memset(storage, 0, size);
    return storage;
}

void freeZeroed(void* storage) noexcept
{
    ::operator delete(storage);
}

} // namespace cc
