#include "ads/HQX_Settings.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"

namespace game {

const nlohmann::json& HouseAdSettings() {
    return engine::SettingsObject(engine::Application::current().options().settings, "houseAds");
}

}  // namespace game
