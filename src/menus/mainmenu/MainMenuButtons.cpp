// The panel menu's buttons: the action table, the garage, the level start and the small panels.
#include "common/GameObjectSwitch.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/Balance.h"
#include "menus/MainMenu.h"
#include "menus/garage/BikeOwnership.h"
#include "menus/links/OpenLinks.h"
#include "menus/mainmenu/MenuObjects.h"
#include "menus/mainmenu/PlayStart.h"

namespace game {

using engine::PlayerPrefs;

namespace {
// Finds the garage's two arrows by position, as children 1 and 2 of the panel, so reordering the
// panel's children breaks this. A missing child or one without a Button is passed over.
void SetArrowsInteractable(const engine::Ref<engine::GameObject>& garage, bool interactable) {
    if (!garage) return;
    for (int child : {1, 2}) {
        if (child >= garage->transform()->childCount()) continue;
        if (auto* arrow = garage->transform()->GetChild(child)->gameObject()->GetComponent<engine::Button>())
            arrow->interactable = interactable;
    }
}
}  // namespace

void MainMenu::Click() {
    if (buttonsounds) buttonsounds->Play();
}

void MainMenu::GarageView() {
    SetShown(mainmenuPanel, false);
    SetShown(garragePanel, true);
    SetShown(mainmenuEnviornment, false);
    SetShown(shopenviornment, true);
    SetShown(mainCamera, true);
}

// Leaves the garage objects alone; the caller has to hide the garage panel, its camera and the
// shop.
void MainMenu::ShowMainView() {
    SetShown(mainmenuPanel, true);
    SetShown(mainmenuEnviornment, true);
}

// Single entry point for the menu's buttons: the name is matched exactly, case included, and at
// most one branch runs. ModeSelection also calls it, with "select1" and "select2".
void MainMenu::buttonsargs(const std::string& btnName) {
    if (btnName == "play") {
        GarageView();
        Click();
    } else if (btnName == "select") {
        if (IsBikeOwned(bikeindex)) ConfirmBike(bikeindex);  // Ride shows on owned bikes only
        // Read back after the confirmation, so browsing to a bike that isn't owned doesn't make it
        // the current one.
        CurrentBike = RiddenBike();
        SetShown(shopenviornment, false);
        SetShown(garragePanel, false);
        SetShown(mainCamera, false);
        Click();
    } else if (btnName == "select1" || btnName == "select2") {
        SetShown(shopenviornment, false);
        SetShown(garragePanel, false);
        // Without a parent the camera no longer follows the visibility of the object it hung
        // under. Unlike "select", this branch doesn't hide the camera.
        if (btnName == "select2" && mainCamera) mainCamera->transform()->SetParent(nullptr);
        Click();
    } else if (btnName == "more" || btnName == "rateus" || btnName == "RateUs") {
        Click();
    } else if (btnName == "Quit") {
        SetShown(QuitPanel, true);
        Click();
    } else if (btnName == "Yes") {
        QuitGame();
    } else if (btnName == "No") {
        Click();
        SetShown(QuitPanel, false);
    } else if (btnName == "SoundOnOff") {
        // True means sound is on, so the listener's pause is the inverse. The click comes after
        // the pause is lifted, and switching sound off makes none.
        soundonoff = !soundonoff;
        engine::AudioListener::pause = !soundonoff;
        if (soundonoff) Click();
        SetShown(soundTick, soundonoff);
    } else if (btnName == "musicOnOff") {
        musiconoff = !musiconoff;
        // Paused rather than stopped, so the music goes on from where it was.
        if (mainmenumusic) musiconoff ? mainmenumusic->UnPause() : mainmenumusic->Pause();
        if (musiconoff) Click();
        SetShown(musicTick, musiconoff);
    } else if (btnName == "control" || btnName == "control1") {
        // The number doubles as an index: control 0 shows the first marker and hides the others,
        // control 1 shows the second.
        const int control = btnName == "control" ? 0 : 1;
        PlayerPrefs::SetInt("control", control);
        for (size_t i = 0; i < enableSelectedController.size(); ++i)
            SetShown(enableSelectedController[i], static_cast<int>(i) == control);
    } else if (btnName == "Setting") {
        Click();
        // Any stored value other than 0 counts as 1, so the marker shown is one of the first two.
        const int control = PlayerPrefs::GetInt("control") != 0 ? 1 : 0;
        for (size_t i = 0; i < enableSelectedController.size(); ++i)
            SetShown(enableSelectedController[i], static_cast<int>(i) == control);
        SetShown(SettingPanel, true);
    } else if (btnName == "SettingBack") {
        Click();
        SetShown(SettingPanel, false);
    } else if (btnName == "GarrageBack") {
        Click();
        SetShown(garragePanel, false);
        ShowMainPanel();
        SetShown(mainmenuEnviornment, true);
        SetShown(shopenviornment, false);
        SetShown(mainCamera, false);
    } else if (btnName == "LevelSelectionBack") {
        Click();
        SetShown(LevelSelectionPanel, false);
        SetShown(garragePanel, true);
        SetShown(shopenviornment, true);
        SetShown(mainCamera, true);
    } else if (btnName == "Next" || btnName == "Prev") {
        BrowseGarage(btnName == "Next" ? 1 : -1);
    } else if (btnName == "buy") {
        BuyBike();
    } else if (btnName == "levelNext" || btnName == "levelPrev") {
        Click();
    }
    // "link" and names not listed do nothing.
}

// Moves the garage view one bike on or back and brings the price, the ride or buy button and the
// detail picture in line with it. The arrows are off meanwhile, and EnableGarageArrows turns them
// on again.
void MainMenu::BrowseGarage(int step) {
    SetArrowsInteractable(garragePanel, false);
    Click();
    const int count = static_cast<int>(bikemodels.size());
    if (count == 0) return;
    ShowBike(bikeindex, false);
    // The remainder of a negative number is negative in C++, hence the added count. With 5 bikes,
    // one step back from 0 gives -1, then 4; one step on from 4 gives 5, then 0.
    bikeindex = ((bikeindex + step) % count + count) % count;
    ShowBike(bikeindex, true);
    if (Pricecoinstxt) Pricecoinstxt->text = std::to_string(BikePrice(bikeindex));
    const bool owned = IsBikeOwned(bikeindex);
    SetShown(Ridebtn, owned);
    SetShown(Buybtn, !owned);
    // The detail pictures are children in bike order, so only the one at bikeindex shows.
    if (imgdetail)
        for (int i = 0; i < imgdetail->transform()->childCount(); ++i) SetChildShown(imgdetail, i, i == bikeindex);
    // Called by name after two seconds, so a rename has to change this string too.
    Invoke("EnableGarageArrows", 2.0f);
}

void MainMenu::EnableGarageArrows() { SetArrowsInteractable(garragePanel, true); }

// Three outcomes: too few coins shows a notice for two seconds, enough coins buys the bike, and a
// bike already owned changes nothing. The click sounds in each case.
void MainMenu::BuyBike() {
    const int price = BikePrice(bikeindex);
    // A bike owned through either garage is never paid for twice; buying alone rides nothing.
    const bool owned = IsBikeOwned(bikeindex);
    // A balance equal to the price is enough: 500 coins buy a bike that costs 500.
    if (!owned && PlayerPrefs::GetInt("Coins") < price) {
        SetShown(notSuffiecient, true);
        Invoke("HideNotEnoughCoins", 2.0f);
    } else if (!owned) {
        // Ownership has a key of its own per bike, made from "Bike" and the index; the plain
        // "Bike" key below holds an index instead.
        PlayerPrefs::SetInt(PlayerPrefs::Key("Bike", bikeindex), 1);
        AddToBalance("Coins", -price);
        SetShown(Buybtn, false);
        SetShown(Ridebtn, true);
        PlayerPrefs::SetInt("Bike", bikeindex);
        // Comes after the balance has changed.
        SetText();
    }
    if (MainMenu* menu = Instance.get().get()) menu->Click();
}

// Starts a level without the two-second wait of BeginPanelLevelStart. StartLevel goes first, since
// the scene load is what leaves the menu.
void MainMenu::LoadLevel(int levelNum) {
    StartLevel(levelNum);
    SetShown(LoadingPanel, true);
    Guarded("level start",
            [] { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex() + 1); });
}

void MainMenu::NoVideoAvailable() {
    for (const auto& notice : notAvailableRew) SetShown(notice, true);
    // Hides the same notices again two seconds later, through the method's name.
    Invoke("HideNoVideoNotices", 2.0f);
}

void MainMenu::HideNoVideoNotices() {
    for (const auto& notice : notAvailableRew) SetShown(notice, false);
}

// Runs two seconds after BuyBike has shown the notice.
void MainMenu::HideNotEnoughCoins() { SetShown(notSuffiecient, false); }

void MainMenu::GameLin(const std::string& link) { OpenNamedLink(link); }

// Opens the link as GameLin does, then also closes the cross-promotion panel.
void MainMenu::GameLinks(const std::string& link) {
    OpenNamedLink(link);
    CrossPlateAd();
}

void MainMenu::CrossPlateAd() { SetShown(crossPromotionPanel, false); }

void MainMenu::quittt() { QuitGame(); }

}  // namespace game
