#include "engine/platform/DeviceSettings.h"

#include "engine/core/Application.h"

namespace engine {

const nlohmann::json& DeviceSettings() {
    static const nlohmann::json none = nlohmann::json::object();
    if (!Application::exists()) return none;
    const auto& settings = Application::current().options().settings;
    const auto it = settings.find("device");
    return it != settings.end() && it->is_object() ? *it : none;
}

}  // namespace engine
