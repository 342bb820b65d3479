#include "ads/HQX_Settings.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"

namespace game {

HouseAdSettings HouseAdSettings::From(const engine::SettingsReader& houseAds) {
    HouseAdSettings out;
    out.documentPassPhrase = houseAds.Text("documentPassPhrase", out.documentPassPhrase);
    out.accountDocument = houseAds.Text("accountDocument", out.accountDocument);
    out.gameDocument = houseAds.Text("gameDocument", out.gameDocument);
    out.storeLink = houseAds.Text("storeLink", out.storeLink);
    out.installedPackages = houseAds.TextList("installedPackages");
    if (houseAds.Find("randomSeed"))
        out.randomSeed = static_cast<std::uint32_t>(houseAds.Int("randomSeed", 0, 0, UINT32_MAX));
    houseAds.RejectUnknownKeys();
    return out;
}

HouseAdSettings HouseAdSettings::Current() {
    return From(engine::SettingsOf(engine::Application::current().options().settings).Object("houseAds"));
}

}  // namespace game
