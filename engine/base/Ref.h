#pragma once

namespace engine {

// Intrusive reference count. An object starts with one reference owned by its creator;
// `autorelease()` hands that reference to the frame's auto-release pool, which releases it
// when the frame ends. Factory functions (`create`) return autoreleased objects, so a caller
// that keeps one must retain it (or hold it in a `RefPtr`).
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object deletes itself when none is left.
    void release();
    // Queues one release for the end of the current frame. Returns this.
    Ref* autorelease();

    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned int _referenceCount = 1;
};

} // namespace engine
