#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace cc {

// Heap storage of `size` bytes, every byte zero. Kept out of line so that the compiler
// cannot treat the zero fill as dead before the constructor runs.
void* allocateZeroed(std::size_t size);
void freeZeroed(void* storage) noexcept;

// Gives T a static `create(args...)` factory. T derives from CreateSimpleT<T, Base>,
// and Base (a Ref-counted engine class) has a virtual `bool init()`.
//
// create() constructs a T with the arguments, runs its init(); on success the object is
// handed to the frame's auto-release pool (the caller or the parent node must retain it)
// and returned; on failure the object is released at once and create() returns null.
template <typename T, typename Base>
class CreateSimpleT : public Base {
public:
    template <typename... Args>
    explicit CreateSimpleT(Args&&... args) : Base(std::forward<Args>(args)...) {}

    template <typename... Args>
    static T* create(Args&&... args)
    {
        T* object = new T(std::forward<Args>(args)...);
        if (object->init()) {
            object->autorelease();
            return object;
        }
        object->release();
        return nullptr;
    }
};

// As CreateSimpleT, and the object's storage is zero-filled before any constructor runs,
// so fields of Base that its own constructor leaves alone start at zero. New classes
// should still initialise every field they own.
template <typename T, typename Base>
class CreateT : public CreateSimpleT<T, Base> {
public:
    template <typename... Args>
    explicit CreateT(Args&&... args) : CreateSimpleT<T, Base>(std::forward<Args>(args)...) {}

    static void* operator new(std::size_t size) { return allocateZeroed(size); }
    static void operator delete(void* storage) noexcept { freeZeroed(storage); }
};

} // namespace cc
