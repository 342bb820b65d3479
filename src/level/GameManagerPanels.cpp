// Panel furniture: the cross-promotion icons, the banner containers, the
// stability switch and the rate-us panel's buttons.
#include <exception>
#include <random>

#include "common/GameObjectSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Links.h"
#include "level/GameManager.h"
#include "level/LinkSettings.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

namespace {

// A group that is not empty needs at least this many icons, as the draw can pick any index from 0
// to 2.
constexpr int kIconsPerGroup = 3;

int randomIcon() {
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::mt19937 draw{std::random_device{}()};
    // Both bounds are inclusive, hence the - 1.
    return std::uniform_int_distribution<int>(0, kIconsPerGroup - 1)(draw);
}

}  // namespace

void GameManager::RandomGameIcon() {
    try {
        // One draw serves all the groups, so each shows the icon at the same position.
        const size_t shown = static_cast<size_t>(randomIcon());
        for (const auto* group : {&patchIcons, &patchicons1, &patchIcons2}) {
            if (group->empty()) continue;
            for (const auto& icon : *group) SetShown(icon, false);
            // In a group that is too short, at() throws after its icons were hidden; the error is
            // logged and the remaining groups keep their old icons.
            SetShown(group->at(shown), true);
        }
    } catch (const std::exception& e) {
        engine::Debug::Log(e.what());
    }
}

void GameManager::GameBannerContainerEnable() {
    SetShown(bannerContainerComp, true);
    SetShown(bannerContainerPause, true);
}

void GameManager::GameBannerContainerDisable() {
    SetShown(bannerContainerComp, false);
    SetShown(bannerContainerPause, true);
}

void GameManager::manageStable() {
    Motorcycle_Controller& bike = *Motorcycle_Controller::instance.get();
    bike.isStability = !bike.isStability;
}

// Shared ending for the panel's answers: 1 is stored for rating or email, 0 for later.
void GameManager::CloseRateUs(int rateusDone) {
    SetShown(rateUsPanelShow, false);
    engine::PlayerPrefs::SetInt("RateusDone", rateusDone);
    Invoke("rateUsComplete", 0.1f);
}

void GameManager::RateUsFunction() {
    try {
        // The answer is stored before the link is tried, so an empty or failing link does not lose
        // it.
        CloseRateUs(1);
        if (const std::string page = LinkSettings::Current().storePage; !page.empty()) engine::OpenLink(page);
    } catch (const std::exception& e) {
        engine::Debug::Log(e.what());
    }
}

void GameManager::RateUsLaterFunction() { CloseRateUs(0); }

void GameManager::YesEmailFunction() { CloseRateUs(1); }

}  // namespace game
