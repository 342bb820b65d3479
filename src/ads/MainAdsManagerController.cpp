#include "ads/MainAdsManagerController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "ads/FullScreen_IntersController.h"
#include "ads/HQX_AdIDs.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/SceneManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainAdsManagerController, engine::Behaviour) {}

engine::Static<engine::Ref<MainAdsManagerController>> MainAdsManagerController::instance{};

namespace {

constexpr int kMissingThreshold = 18;

// A decimal integer, perhaps negative, perhaps between blanks.
int ParseDecimal(std::string_view text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a decimal integer");
    return value;
}

}  // namespace

void MainAdsManagerController::Start() {
    // One per run: a later copy goes, and its probe with it.
    if (MainAdsManagerController* first = instance->get(); first && first != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<MainAdsManagerController>(this);
    engine::DontDestroyOnLoad(gameObject());
}

std::string MainAdsManagerController::get_NetworkName(int list, int position) {
    const auto& table = HQX_AdIDs::adorderhandler->instance.ad_list;
    const auto found = std::find_if(table.begin(), table.end(), [&](const AdOrderData& item) {
        return item.AdOrder == list && item.AdNumber == position;
    });
    return found == table.end() ? "null" : found->AdOrderName;
}

int MainAdsManagerController::get_FPSValue(int position) {
    try {
        return ParseDecimal(get_NetworkName(1, position));
    } catch (const std::invalid_argument& error) {
        engine::Debug::Log(std::string("ex-") + error.what());
        return kMissingThreshold;
    }
}

void MainAdsManagerController::Check_AD_performance(int bucket) {
    if (HQX_AdIDs::Ads_Purchase) return;
    const std::string code = get_NetworkName(0, bucket);
    // Of the codes the documents use ("all", "fs", "nf", "ba", "bn", "na", "bf", "no") only "ads" acts.
    if (code == "ads" || code == "null") HQX_AdIDs::Ads_Purchase = true;
}

bool MainAdsManagerController::show_My_Inster() {
    if (!HQX_AdIDs::is_ParsingDone || !(HQX_AdIDs::fullinters_iterate || HQX_AdIDs::fullinters_firstload)) return false;
    // One page at a time: a second call while it shows opens no second copy.
    if (!engine::Application::current().scenes().Find(FullScreen_IntersController::kSceneName))
        engine::SceneManager::LoadSceneAdditive(FullScreen_IntersController::kSceneName);
    return true;
}

}  // namespace game
