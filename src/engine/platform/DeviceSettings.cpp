#include "engine/platform/DeviceSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"

namespace engine {

const nlohmann::json& DeviceSettings() {
    static const nlohmann::json none = nlohmann::json::object();
    return Application::exists() ? SettingsObject(Application::current().options().settings, "device") : none;
}

}  // namespace engine
