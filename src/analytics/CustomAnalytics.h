#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Statics.h"

namespace game {

// The level funnel's sender: Firebase Analytics only.
class CustomAnalytics {
public:
    // Spaces become '_'; a failure is logged, never passed to the caller.
    static void logDesignEvent(std::string_view eventName);
    // The names handed to Firebase since the application started, oldest first (for run reports).
    static engine::Static<std::vector<std::string>> sent;
};

}  // namespace game
