// The results panel that pays on its own when it is shown.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "level/Complete_Panal.h"
#include "level/Counter.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

engine::Text* PlaceText(const char* name) { return GameObject::Create(name)->AddComponent<engine::Text>(); }

// Shows a panel paying level 2's score of 4800 plus the stored flip scores.
void ShowPanelForLevel2() {
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    auto* paying = panel->AddComponent<game::Complete_Panal>();
    paying->levelScore = {2400, 4800};
    for (const char* name : {"LevelScore", "FrontScore", "BackScore"}) {
        engine::Text* text = PlaceText(name);
        text->gameObject()->AddComponent<game::Counter>();
        paying->scoresTexts.emplace_back(text->gameObject());
    }
    paying->NoOfFrontFlips = PlaceText("FrontFlips");
    paying->NoOfBackFlips = PlaceText("BackFlips");
    paying->levelNumber = PlaceText("Level");
    game::Level_Selection::levelindex = 2;
    panel->SetActive(true);
}

TEST(Complete_Panal, PaysTheLevelAndFlipScoresUpToTheLargestBalance) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int stored, balance;
    };
    for (const Case c : {Case{100, 100 + 4800 + 300 + 200}, Case{kMax - 1000, kMax}}) {
        testing_support::TestApp app;
        PlayerPrefs::SetInt("Coins", c.stored);
        PlayerPrefs::SetInt("FrontFlipScore", 300);
        PlayerPrefs::SetInt("BackFlipScore", 200);
        ShowPanelForLevel2();
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), c.balance) << c.stored;
    }
}

}  // namespace
