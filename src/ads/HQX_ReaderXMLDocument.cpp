// How the reader takes in one deciphered document.
#include <array>
#include <string_view>
#include <utility>

#include "ads/HQX_AdIDs.h"
#include "ads/HQX_InstalledApps.h"
#include "ads/HQX_Links.h"
#include "ads/HQX_PictureCache.h"
#include "ads/HQX_ReaderXMLController.h"
#include "engine/xml/XmlDocument.h"

namespace game {

namespace {

using Entry = std::string HQX_ReaderXMLController::*;
using R = HQX_ReaderXMLController;

constexpr std::array<std::pair<const char*, Entry>, 6> kFullScreenEntries{{
    {"FULAdA", &R::Fullscreen_AdA},
    {"FULAdB", &R::Fullscreen_AdB},
    {"FULAdC", &R::Fullscreen_AdC},
    {"FULAdD", &R::Fullscreen_AdD},
    {"FULAdE", &R::Fullscreen_AdE},
    {"FULAdF", &R::Fullscreen_AdF},
}};
constexpr std::array<std::pair<const char*, Entry>, 10> kIconEntries{{
    {"PakgeA", &R::ICON_AdA},
    {"PakgeB", &R::ICON_AdB},
    {"PakgeC", &R::ICON_AdC},
    {"PakgeD", &R::ICON_AdD},
    {"PakgeE", &R::ICON_AdE},
    {"PakgeF", &R::ICON_AdF},
    {"PakgeG", &R::ICON_AdG},
    {"PakgeH", &R::ICON_AdH},
    {"PakgeI", &R::ICON_AdI},
    {"PakgeJ", &R::ICON_AdJ},
}};

constexpr const char* kDefaultBucketCodes = "all,all,all,fs,no";
constexpr const char* kDefaultThresholds = "6,16,22,26,30";

std::string AttributeOr(const engine::xml::Element& element, const char* name, const char* absent) {
    const std::string* value = element.attribute(name);
    return value ? *value : absent;
}

bool ContainsEither(std::string_view text, char lower, char upper) {
    return text.find(lower) != std::string_view::npos || text.find(upper) != std::string_view::npos;
}

void AddIfPromoted(std::vector<std::string>& list, const std::string& link) {
    const auto package = Get_package(link, ".");
    if (package && HQX_PictureCache::Accepts(*package) && !isapppresent(*package)) list.push_back(link);
}

}  // namespace

void HQX_ReaderXMLController::ReadDocument(const std::string& plainText) {
    // The root element's name is not checked.
    const engine::xml::Element root = engine::xml::ParseDocument(plainText);
    for (const engine::xml::Element& element : root.children)
        if (element.name == "ADDIDs") ReadAddIds(element);
}

void HQX_ReaderXMLController::ReadAddIds(const engine::xml::Element& element) {
    // Addresses and the ad-order table come from the shipped and the game documents only; the
    // account document cannot move them. ("CheckAdmb" is read there too and changes nothing.)
    if (type_xml != XMLType::Acount) {
        Game_UR = AttributeOr(element, "GO_UR", "");
        Account_UR = AttributeOr(element, "AO_UR", "");
        add_adorderHandler(0, AttributeOr(element, "ADPF_AdOrder", kDefaultBucketCodes));
        add_adorderHandler(1, AttributeOr(element, "FPS_AdOrder", kDefaultThresholds));
    }
    for (const auto& [attribute, entry] : kFullScreenEntries) this->*entry = AttributeOr(element, attribute, "");
    for (const auto& [attribute, entry] : kIconEntries) this->*entry = AttributeOr(element, attribute, "");
    // Last, so that it sees the entries of the same element.
    if (const std::string* check = element.attribute("CheckAdIcon")) ApplyCheckAdIcon(*check);
}

void HQX_ReaderXMLController::add_adorderHandler(int list, const std::string& value) {
    std::vector<AdOrderData>& table = HQX_AdIDs::adorderhandler->instance.ad_list;
    std::erase_if(table, [list](const AdOrderData& item) { return item.AdOrder == list; });
    int number = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = value.find(',', start);
        HQX_AdIDs::adorderhandler->add_data(list, value.substr(start, comma - start), number++);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

void HQX_ReaderXMLController::ApplyCheckAdIcon(const std::string& value) {
    switch (type_xml) {
        case XMLType::local: HQX_AdIDs::checkAdIcon = false; return;
        case XMLType::Acount:
        case XMLType::Global:
            if (ContainsEither(value, 't', 'T')) {
                HQX_AdIDs::checkAdIcon = true;
                RebuildPromotionLists();
            } else if (type_xml == XMLType::Global && ContainsEither(value, 'n', 'N')) {
                HQX_AdIDs::Iconlist->clear();
                HQX_AdIDs::checkAdIcon = false;
            }
            return;
    }
}

void HQX_ReaderXMLController::RebuildPromotionLists() {
    HQX_AdIDs::Iconlist->clear();
    HQX_AdIDs::FullInst_list->clear();
    for (const auto& [attribute, entry] : kIconEntries) AddIfPromoted(HQX_AdIDs::Iconlist, this->*entry);
    for (const auto& [attribute, entry] : kFullScreenEntries) AddIfPromoted(HQX_AdIDs::FullInst_list, this->*entry);
}

}  // namespace game
