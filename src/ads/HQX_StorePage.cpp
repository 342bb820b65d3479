#include "ads/HQX_StorePage.h"

#include "ads/HQX_PictureCache.h"
#include "ads/HQX_Settings.h"
#include "engine/platform/Links.h"

namespace game {

std::optional<std::string> StorePageLink(std::string_view package) {
    if (!HQX_PictureCache::Accepts(package)) return std::nullopt;
    return HouseAdSettings::Current().storeLink + std::string(package);
}

void OpenStorePage(std::string_view package) {
    if (const auto link = StorePageLink(package)) engine::OpenLink(*link);
}

}  // namespace game
