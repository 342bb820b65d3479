#pragma once

#include <cstdint>

namespace engine {

// Changes whenever any object gains or loses a component or a child, or a component starts being
// destroyed: components found in a subtree stay the same while it does. Never reset, so no value
// comes back with a new Application.
class Hierarchy {
public:
    static uint64_t revision() { return revision_; }
    static void Changed() { ++revision_; }

private:
    inline static uint64_t revision_ = 0;
};

}  // namespace engine
