#include "ads/HQX_AdIDs.h"

#include "analytics/FirebaseReady.h"

namespace game {

engine::Static<std::string> HQX_AdIDs::icon_linkKey{""};
engine::Static<std::string> HQX_AdIDs::fullinters_linkKey{""};
engine::Static<bool>& HQX_AdIDs::Check_Firebase = FirebaseReady;
engine::Static<bool> HQX_AdIDs::checkAdIcon{false};
engine::Static<bool> HQX_AdIDs::icon_firstload{false};
engine::Static<bool> HQX_AdIDs::fullinters_firstload{false};
engine::Static<bool> HQX_AdIDs::icon_iterate{false};
engine::Static<bool> HQX_AdIDs::fullinters_iterate{false};
engine::Static<bool> HQX_AdIDs::is_ParsingDone{false};
engine::Static<std::vector<std::string>> HQX_AdIDs::Iconlist{};
engine::Static<std::vector<std::string>> HQX_AdIDs::FullInst_list{};
engine::Static<bool> HQX_AdIDs::Ads_Purchase{false};
engine::Static<AdOrderHandler> HQX_AdIDs::adorderhandler{};

}  // namespace game
