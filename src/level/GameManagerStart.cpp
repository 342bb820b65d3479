// Wake-up and start of a run: the chosen level and bike, gravity, volumes, the
// HUD texts, the intro fade, the bike's placement and the start event.
#include <fmt/format.h>

#include "ads/MediationHandler.h"
#include "common/GameObjectSwitch.h"
#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "level/Checkpoint.h"
#include "level/GameManager.h"
#include "level/LevelRun.h"
#include "level/RespawnPlacement.h"
#include "level/tutorials/TutorialInAirLevel3Enabled.h"
#include "menus/MainMenu.h"
#include "menus/garage/BikeOwnership.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

constexpr engine::Vector3 kGravity{0.0f, -10.0f, 0.0f};

int levelNumber() { return Level_Selection::levelindex; }

}  // namespace

// Start uses the result as an index with at(), which throws if bikNumbr does not fit the list
// either. With 5 bikes, a wanted bike of 0 to 4 is taken, while 5 or -1 gives bikNumbr and a
// warning.
int GameManager::ChosenBike() const {
    if (playerBikessssss.empty()) return bikNumbr;  // a scene with its one bike in place
    // The bike the player confirmed in a garage; the scene's own bike stands in when this scene lacks it.
    const int wanted = RiddenBike();
    if (wanted >= 0 && wanted < static_cast<int>(playerBikessssss.size())) return wanted;
    engine::Debug::LogWarning(fmt::format("no bike {} in this scene; riding bike {}", wanted, bikNumbr));
    return bikNumbr;
}

// Settles ridingBike, which Start later uses to switch the chosen bike on, so the choice has to be
// made before Start runs.
void GameManager::Awake() {
    engine::Debug::SetEnabled(true);
    const int level = levelNumber();
    if (rules::HidesJumpButton(level)) SetShown(jumpButton, false);
    ridingBike = ChosenBike();
    NoteRunStarted(level, ridingBike);
    for (const auto* hidden : {&notAvailableCoin2X, &backFlip, &frontFlip}) SetShown(*hidden, false);
    upgrade = false;
    TutorialInAirLevel3Enabled::isInAir = false;
    for (const auto* overlay :
         {&inAirTrainingRightButtonLevelFour, &brakeTrainingLevelSeven, &trainingLevelThreee, &inAirTrainingLevelFour})
        SetShown(*overlay, false);
    engine::Physics::SetGravity(kGravity);
    // Levels count from 1 and the list from 0: level 3 shows levels[2]. A level outside the list
    // only logs a warning, and the rest of Awake still runs.
    if (level >= 1 && level <= LevelCount())
        SetShown(levels[static_cast<size_t>(level - 1)], true);
    else
        engine::Debug::LogWarning(fmt::format("this scene has no level {}", level));
    if (levelNumberText) levelNumberText->text = fmt::format("{:02d}", level);
    for (const auto* hidden : {&staticAdComp, &loading, &notAvailableSkip, &notAvailableRevive})
        SetShown(*hidden, false);
    isInAirRight = false;
    if (!rules::KeepsSkipButton(level) && skipButton) engine::Destroy(skipButton.get());
    SetShown(watchVideoButton, true);
    for (const Ref<GameObject>& hint : objects) SetShown(hint, false);
    // Reaches the animator through the first hint's parent, so that hint needs a parent; a parent
    // without an animator is left alone.
    if (!objects.empty() && objects.front())
        if (auto* animator = objects.front()->transform()->parent()->gameObject()->GetComponent<engine::Animator>())
            animator->SetEnabled(false);
    Invoke("tutttt", 2.0f);
    RandomGameIcon();
    SetVolumes();
    mediationHandler = MediationHandler::Find();
}

// Gives the effect sources one shared volume, while gamePlayeAudio and musicGamePlay get their
// own. Sources the scene leaves unset are skipped.
void GameManager::SetVolumes() {
    MainMenuManager::sound = 0.9f;
    for (const auto* source :
         {&CompleteSound, &FailedSound, &chechkpointsound, &buttonsound, &CoinSound, &FireWorkSound, &GoodJobSound})
        if (*source) (*source)->volume = MainMenuManager::sound;
    if (gamePlayeAudio) gamePlayeAudio->volume = 0.4f;
    if (musicGamePlay) musicGamePlay->volume = 1.0f;
}

void GameManager::OnEnable() { LoadInterstitialIfAny(); }

// mediationHandler is looked up at the end of Awake; when none was found, no ad is requested.
void GameManager::LoadInterstitialIfAny() {
    if (mediationHandler) mediationHandler->LoadInterstitial();
}

// The order matters: the chosen bike is switched on before the search by tag, and playerBike is
// found before PlaceBikeForRun, which moves it on a respawn.
void GameManager::Start() {
    const int level = levelNumber();
    isCompleted = true;
    engine::Time::SetTimeScale(1.0f);
    SetShown(claimedRewardText, false);
    if (currentTimeText) currentTimeText->text = ClockText(currentTimer);
    SetShown(rateUsPanelShow, false);
    if (!playerBikessssss.empty()) SetShown(playerBikessssss.at(static_cast<size_t>(ridingBike)), true);
    // A true musiconoff means music plays; the source is stopped when it is false.
    if (!MainMenu::musiconoff && gamePlayeAudio) gamePlayeAudio->Stop();
    ApplySoundSwitch();
    CoinsToRevive = rules::RevivePrice(level);
    if (UseCoinsText) UseCoinsText->text = std::to_string(CoinsToRevive);
    if (engine::PlayerPrefs::GetInt("RateusDone") == 1) engine::PlayerPrefs::SetInt("RateusDone", 1);

    MainMenu::isLaunch = true;
    // From here on other components reach this run through the static, among them MyControl at the
    // finish line and the run report.
    instance = this;
    playerBike = &Required(GameObject::FindWithTag("BikeTag"), "the bike tagged \"BikeTag\"");
    Required(playerBike->GetComponent<Motorcycle_Controller>(), "the bike's Motorcycle_Controller").currentControl();
    PlayIntroFade();

    PlaceBikeForRun(*this);
    if (rules::ShowsHudAtStart(level)) SetShown(HUDPanel, true);
    if (Checkpoint* checkpoint = Checkpoint::inst.get().get()) checkpoint->LevelStartFunnelInitilize();
}

// The listener's pause flag is the inverse of the switch: sound on means not paused.
void GameManager::ApplySoundSwitch() { engine::AudioListener::pause = !MainMenu::soundonoff; }

// Levels that start without a fade switch the image off; the others switch it on and fire "play".
// An image without an animator is still switched on, just without the trigger.
void GameManager::PlayIntroFade() {
    if (!blackImage) return;
    if (rules::StartsWithoutFade(levelNumber())) {
        blackImage->SetActive(false);
        return;
    }
    blackImage->SetActive(true);
    if (auto* fade = blackImage->GetComponent<engine::Animator>()) fade->SetTrigger("play");
}

}  // namespace game
