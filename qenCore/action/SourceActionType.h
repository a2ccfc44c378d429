#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

// One action type of the editor: its name and, per parameter position, how the value of that
// position is stored in the file and into which value pool it goes.
class SourceActionType {
public:
    // Parameter kinds as the file numbers them.
    enum BaseElementType : int {
        Int32 = 1,        // signed 32-bit integer -> int pool
        Int16 = 2,        // signed 16-bit integer, widened -> int pool
        Float100 = 3,     // signed 32-bit integer / 100 -> float pool
        Point = 4,        // two signed 32-bit integers, unscaled -> point pool
        Point100 = 5,     // two signed 32-bit integers / 100 -> point pool
        Vector3 = 6,      // three signed 32-bit integers, unscaled -> 3D vector pool
        String = 7,       // UTF-8 string -> string pool
    };

    std::string name;
    std::vector<int> kinds;

    // The kind at a parameter position, or -1 when the position is negative or past the end.
    int operator[](int position) const
    {
        if (position < 0 || static_cast<std::size_t>(position) >= kinds.size()) return -1;
        return kinds[static_cast<std::size_t>(position)];
    }
};

} // namespace cc
