#pragma once

namespace cc {

// The single process-wide instance of T, built on the first call of getInstance().
//
// The first call is safe against concurrent callers (a function-local static). The
// instance lives on the heap and is deliberately never destroyed: managers call each
// other from their destructors' neighbours, and leaving them alive until the process
// ends removes every question of exit order. A class with a private constructor
// befriends SingletonT<itself>.
template <typename T>
class SingletonT {
public:
    static T& getInstance()
    {
        static T* const instance = new T();
        return *instance;
    }

protected:
    SingletonT() = default;
    ~SingletonT() = default;
};

} // namespace cc
