// The gameplay scene's panels as a player meets them: the failure panel on a
// second failure, banners that leave every button free, and promotion icons
// that change when the completion panel settles.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameplayScene.h"
#include "ads/ShowAds.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/AdLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/GameManager.h"

namespace {

using engine::GameObject;
using game::GameManager;
using level_test::GameplayScene;

TEST(FailurePanel, TheSecondFailureOpensThePanelWithTheSkipOffer) {
    GameplayScene scene(2);
    // The count is set directly before the failure, so the test does not have to play through an
    // earlier one.
    GameManager::skipcount = 2;
    scene.manager().levelFailed();
    EXPECT_TRUE(scene.manager().LevelFailedPanel->activeSelf());
    EXPECT_TRUE(GameplayScene::Shown("Panels/FailedPanel/Skip"));
    // The lookup must find no object at all; one that is merely hidden would not satisfy this.
    EXPECT_EQ(GameplayScene::Object("Panels/FailedPanel/SkipRequest"), nullptr)
        << "the skip request of the hardest levels is gone on level 2";
}

// A banner as the network lays it out, in the UI's pixels (origin bottom left).
struct Banner {
    engine::Rect rect;
    std::string where;
};

// Collects the banner of each panel, inactive panels included, from its advert settings alone. No
// advert has to load for the layout to be known.
std::vector<Banner> bannersThePanelsShow() {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    std::vector<Banner> banners;
    for (const game::ShowAds* ads : GameplayScene::Object("Panels")->GetComponentsInChildren<game::ShowAds>(true)) {
        if (!ads->banner) continue;
        const auto size = ads->big_banner ? engine::sdk::AdSize::MediumRectangle() : engine::sdk::AdSize::Banner();
        const engine::sdk::ScreenRect r = engine::sdk::AdLayout::Banner(size, ads->banner_pos, screen);
        // The layout measures y from the top and the UI from the bottom, so y is flipped and the
        // two edges change places. On a screen 1000 high, a banner from 0 to 100 becomes 900 to
        // 1000, which keeps min below max as overlap() needs.
        banners.push_back(
            {{{r.min.x, screen.y - r.max.y}, {r.max.x, screen.y - r.min.y}}, ads->gameObject()->name + "'s banner"});
    }
    return banners;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x = 100 leaves a button starting at 100 free.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(Banners, NoBannerCoversAButtonOfAnyPanel) {
    GameplayScene scene(1);
    const std::vector<Banner> banners = bannersThePanelsShow();
    // With an empty list the loops below would find nothing covered and the test would pass
    // without checking anything.
    ASSERT_FALSE(banners.empty());
    const engine::Rect screen{
        {0, 0}, {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}};
    // Problems are gathered and compared with an empty list at the end, so one failure names all
    // the affected buttons.
    std::vector<std::string> covered;
    // Buttons of inactive panels are included, and each is held against the banners of all panels,
    // not just its own. This is stricter than what is on screen at one time.
    for (const engine::Button* button :
         GameplayScene::Object("Panels")->GetComponentsInChildren<engine::Button>(true)) {
        const engine::Rect rect = button->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
        const std::string name = button->transform()->parent()->gameObject()->name + "/" + button->gameObject()->name;
        // A button may touch the screen's edge but not cross it.
        if (!(rect.min.x >= screen.min.x && rect.min.y >= screen.min.y && rect.max.x <= screen.max.x &&
              rect.max.y <= screen.max.y))
            covered.push_back(name + " off the screen");
        for (const Banner& banner : banners)
            if (overlap(rect, banner.rect)) covered.push_back(name + " under " + banner.where);
    }
    EXPECT_EQ(covered, std::vector<std::string>{});
}

TEST(CompletionPanel, ItsPromotionIconsChangeWhenItSettles) {
    GameplayScene scene(1);
    std::set<std::string> shown;
    // The panel is settled thirty times and the names of the active icons are pooled. If the same
    // single icon showed each time, the set would hold one name and the check would fail.
    for (int opening = 0; opening < 30; ++opening) {
        scene.manager().Completedelay();
        for (const auto& icon : scene.manager().patchicons1)
            if (icon->activeSelf()) shown.insert(icon->name);
    }
    EXPECT_GT(shown.size(), 1u);
}

}  // namespace
