#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// The frame's pool of pending releases. The director drains it as the last step of every
// frame. Objects autoreleased while the pool drains wait for the next drain.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object added before the call, in the order they were added.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
};

} // namespace engine
