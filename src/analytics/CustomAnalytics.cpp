#include "analytics/CustomAnalytics.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/Firebase.h"

namespace game {

engine::Static<std::vector<std::string>> CustomAnalytics::sent{};

void CustomAnalytics::logDesignEvent(std::string_view eventName) {
    try {
        std::string name(eventName);
        std::replace(name.begin(), name.end(), ' ', '_');
        engine::sdk::FirebaseAnalytics::LogEvent(name);
        sent->push_back(name);
        engine::Debug::Log("Analytics: " + name);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("Analytics: Error in Analytics: ") + e.what());
    }
}

}  // namespace game
