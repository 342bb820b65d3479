// From launch to the menu: the splash, the consent panel, the loading overlay.
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/UIImage.h"

namespace {

using engine::PlayerPrefs;
using menus_test::MenuScene;

TEST(StartUp, AFreshInstallWaitsOnTheConsentPanelUntilThePlayerAccepts) {
    MenuScene game("Splash");
    EXPECT_TRUE(MenuScene::Shown("SplashCanvas/PrivacyPanel"));
    game.Seconds(10);
    EXPECT_EQ(MenuScene::ActiveScene(), "Splash");
    EXPECT_EQ(PlayerPrefs::GetInt("PrivacyAccepted"), 0) << "consent is never recorded before it is given";

    game.Tap("SplashCanvas/PrivacyPanel/Card/Accept");
    EXPECT_EQ(PlayerPrefs::GetInt("PrivacyAccepted"), 1);
    EXPECT_FALSE(MenuScene::Shown("SplashCanvas/PrivacyPanel"));
    EXPECT_TRUE(MenuScene::Shown("SplashCanvas/Loading"));
    game.Seconds(1.9);
    EXPECT_EQ(MenuScene::ActiveScene(), "Splash");
    game.Seconds(0.2);
    EXPECT_EQ(MenuScene::ActiveScene(), "MainMenu");
}

TEST(StartUp, ConsentGivenBeforeGoesStraightToTheMenuEvenWhilePaused) {
    MenuScene game("");
    PlayerPrefs::SetInt("PrivacyAccepted", 1);
    game.Load("Splash");
    EXPECT_FALSE(MenuScene::Shown("SplashCanvas/PrivacyPanel"));
    engine::Time::SetTimeScale(0.0f);  // the wait runs on real time
    game.Seconds(2.1);
    EXPECT_EQ(MenuScene::ActiveScene(), "MainMenu");
}

TEST(LoadingOverlay, EachShowingStartsWithAnEmptyBar) {
    MenuScene game("Splash");
    game.Tap("SplashCanvas/PrivacyPanel/Card/Accept");
    const auto* fill = MenuScene::Object("SplashCanvas/Loading/Bar/Fill")->GetComponent<engine::UIImage>();
    game.Seconds(1.0);
    const float filled = fill->fillAmount;
    EXPECT_GT(filled, 0.2f);
    engine::GameObject* overlay = MenuScene::Object("SplashCanvas/Loading");
    overlay->SetActive(false);
    overlay->SetActive(true);
    EXPECT_EQ(fill->fillAmount, 0.0f);
}

}  // namespace
