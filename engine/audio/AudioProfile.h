#pragma once

#include <string>

namespace engine {

// Optional settings a caller may attach to a play request. The engine only passes the
// profile through to the implementation; callers treat it as an opaque handle.
struct AudioProfile {
    std::string name;
    // Most instances of one file playing at once under this profile; 0 = no limit.
    unsigned int maxInstances = 0;
};

} // namespace engine
