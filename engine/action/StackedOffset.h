#pragma once

namespace engine {

// Lets several relative movements run on one node at once and add up. A relative action
// keeps the position it started from; before each update it takes in what others moved the
// node since its own last update, so their movements are kept instead of overwritten.
template <typename V>
class StackedOffset {
public:
    void begin(const V& position)
    {
        _start = position;
        _previous = position;
    }
    // The position to set: start + offset, with the others' movement since the last call.
    V apply(const V& current, const V& offset)
    {
        _start += current - _previous;
        _previous = _start + offset;
        return _previous;
    }
    const V& start() const { return _start; }

private:
    V _start{};
    V _previous{};
};

} // namespace engine
