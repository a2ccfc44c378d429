#pragma once

#include "engine/platform/Log.h"

namespace cc {

// A typed wrapper around a plain id value, so that ids of different tables cannot be mixed
// up. Derived is the id class itself (class GameActionID : public IDBaseT<GameActionID, int>).
// -1 is the invalid value; reading the value of an invalid id logs "InvalidValue Used" and
// still returns it, so the caller takes its own "no such id" path.
template <typename Derived, typename T>
class IDBaseT {
public:
    static constexpr T kInvalid = static_cast<T>(-1);

    constexpr IDBaseT() = default;
    constexpr explicit IDBaseT(T value) : _value(value) {}

    bool isValid() const { return _value != kInvalid; }
    T getValue() const
    {
        if (!isValid()) engine::log(engine::LogLevel::Warn, "qen", "InvalidValue Used");
        return _value;
    }
    // The value without the check (for printing and comparing).
    T rawValue() const { return _value; }

    bool operator==(const Derived& other) const { return _value == other._value; }
    bool operator!=(const Derived& other) const { return _value != other._value; }
    bool operator<(const Derived& other) const { return _value < other._value; }

private:
    T _value = kInvalid;
};

} // namespace cc
