/*
 * Runs the garage: browsing, the camera, buying a bike and leaving for another scene. next and
 * prev go through Show, which wraps the shared bikeindex and triggers the models' animations;
 * Update then steers the camera and sets the buttons from that index. UnlockBike records ownership
 * in PlayerPrefs, and GoToLevelSelection confirms an owned bike before its delayed scene load.
 * Start brings the index into range first, because the model and price lookups do not check it.
 */
#include "menus/garage/bike_Selection.h"

#include <string>

#include "cameras/orbit/Orbitable.h"
#include "common/GameObjectSwitch.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Text.h"
#include "menus/Balance.h"
#include "menus/MainMenu.h"
#include "menus/garage/BikeOwnership.h"

namespace game {

using engine::PlayerPrefs;

namespace {
const engine::Vector3 kCameraOffset{0.0f, 4.0f, -14.0f};
constexpr float kTurnRate = 10.0f;
constexpr float kMoveRate = 5.0f;
constexpr float kNoticeSeconds = 2.0f;
constexpr float kLoadDelay = 2.0f;

const engine::Transform* ChildOrNull(const engine::Transform* parent, int index) {
    // Accepting a null parent lets lookups be nested, as Glide does: a missing link anywhere
    // yields null at the end.
    return parent && index >= 0 && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

void Trigger(const engine::Ref<engine::GameObject>& model, const std::string& name) {
    if (!model) return;
    if (auto* animator = model->GetComponent<engine::Animator>()) animator->SetTrigger(name);
}
}  // namespace

engine::Static<int> bike_Selection::bikeindex{0};

ENGINE_REGISTER_COMPONENT(bike_Selection, engine::Behaviour) {
    t.required("bikemodels", &bike_Selection::bikemodels);
    t.field("coinsrequiredToUnlock", &bike_Selection::coinsrequiredToUnlock);
    t.field("garragePanel", &bike_Selection::garragePanel);
    t.field("shopenviornment", &bike_Selection::shopenviornment);
    t.field("mainCamera", &bike_Selection::mainCamera);
    t.field("UnlockButton", &bike_Selection::UnlockButton);
    t.field("ContinueButton", &bike_Selection::ContinueButton);
    t.field("unlockText", &bike_Selection::unlockText);
    t.field("notSuffiecient", &bike_Selection::notSuffiecient);
    t.field("coinsText", &bike_Selection::coinsText);
    t.field("loading", &bike_Selection::loading);
    t.field("mainmenumusic", &bike_Selection::mainmenumusic);
    t.field("buttonsound", &bike_Selection::buttonsound);
    // Price() looks up a bike's price by the index of its model, so both lists must have the same
    // length.
    t.check([](const bike_Selection& garage) {
        if (garage.coinsrequiredToUnlock.size() != garage.bikemodels.size())
            throw engine::FieldsDisagree("coinsrequiredToUnlock", "needs one price for each of the bikemodels");
    });
    t.method("next", &bike_Selection::next);
    t.method("prev", &bike_Selection::prev);
    t.method("UnlockBike", &bike_Selection::UnlockBike);
    t.method("setFalse", &bike_Selection::setFalse);
    t.method("GoToLevelSelection", &bike_Selection::GoToLevelSelection);
    t.method("levelsSelection", &bike_Selection::levelsSelection);
    t.method("back", &bike_Selection::back);
}

void bike_Selection::OnEnable() {
    // The volumes are copied only here, so a later change to the statics is heard after the next
    // enable.
    if (mainmenumusic) mainmenumusic->volume = MainMenuManager::music;
    if (buttonsound) buttonsound->volume = MainMenuManager::sound;
}

void bike_Selection::Start() {
    // The garage opens on the bike shown last, which a scene with fewer bikes may not hold.
    if (bikeindex < 0 || bikeindex >= BikeCount()) bikeindex = 0;
    SetShown(mainCamera, true);
    Trigger(bikemodels[static_cast<size_t>(bikeindex.get())], "play");
    // Bike 0 is free: writing its key on each start makes IsBikeOwned(0) true even with fresh
    // preferences.
    PlayerPrefs::SetInt(PlayerPrefs::Key("UnlockBike", 0), 1);
    RefreshCoins();
}

void bike_Selection::Update() {
    if (engine::Input::GetBackKeyDown()) back();
    if (IsShown(garragePanel)) Glide();
    ShowButtons();
}

void bike_Selection::Glide() {
    if (!shopenviornment || !mainCamera) return;
    // Each bike's stand is a child of the showroom's first child; its first child is the aim point.
    const engine::Transform* stands = ChildOrNull(shopenviornment->transform(), 0);
    // A bike without a stand, or a stand without children, gives null, and the camera then stays
    // where it is.
    const engine::Transform* aim = ChildOrNull(ChildOrNull(stands, bikeindex), 0);
    if (!aim) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 goal = aim->position();
    // An orbit on the camera places it every frame; then the glide carries the orbit's centre instead,
    // so one of them owns the camera.
    auto* orbit = mainCamera->GetComponent<Orbitable>();
    if (orbit && orbit->enabled() && orbit->_target) {
        engine::Transform& centre = *orbit->_target;
        // Each frame covers a share of the distance left, so the move starts fast and eases in: at
        // dt 0.02 the share is 0.02 * 5 = 0.1.
        centre.SetPosition(engine::Vector3::Lerp(centre.position(), goal, dt * kMoveRate));
        return;
    }
    engine::Transform& camera = *mainCamera->transform();
    // The facing is worked out from the camera's position before this frame's move below.
    const engine::Quaternion facing = engine::Quaternion::LookRotation(goal - camera.position());
    camera.SetRotation(engine::Quaternion::Lerp(camera.rotation(), facing, dt * kTurnRate));
    // The offset is not rotated, so the camera settles 4 above and 14 back along the world's z
    // axis, whichever way the stand faces.
    camera.SetPosition(engine::Vector3::Lerp(camera.position(), goal + kCameraOffset, dt * kMoveRate));
}

void bike_Selection::ShowButtons() {
    // Asked again on every Update, so a purchase or a change of bike reaches the buttons without a
    // call from either.
    const bool owned = IsBikeOwned(bikeindex);
    SetShown(UnlockButton, !owned);
    SetShown(ContinueButton, owned);
    if (unlockText) unlockText->text = owned ? "" : "Unlock For " + std::to_string(Price()) + " Coins";
}

int bike_Selection::Price() const { return coinsrequiredToUnlock[static_cast<size_t>(bikeindex.get())]; }

void bike_Selection::RefreshCoins() {
    if (coinsText) coinsText->text = std::to_string(PlayerPrefs::GetInt("Coins"));
}

void bike_Selection::Show(int bike) {
    // The model being left must get its trigger before bikeindex changes, as the old index is lost
    // after that.
    Trigger(bikemodels[static_cast<size_t>(bikeindex.get())], "next");
    // In C++ the remainder of a negative number is not positive, so the count is added first: with
    // 5 bikes, -1 becomes 4 % 5 = 4, and 5 becomes 10 % 5 = 0.
    bikeindex = (bike + BikeCount()) % BikeCount();
    Trigger(bikemodels[static_cast<size_t>(bikeindex.get())], "play");
}

void bike_Selection::next() { Show(bikeindex + 1); }

void bike_Selection::prev() { Show(bikeindex - 1); }

void bike_Selection::UnlockBike() {
    if (IsBikeOwned(bikeindex)) return;  // owned in either garage: nothing to pay
    const int price = Price();
    // A balance equal to the price is enough.
    if (PlayerPrefs::GetInt("Coins") < price) {
        SetShown(notSuffiecient, true);
        // Invoke finds the method by its registered name, so this string must match the one in the
        // registration above.
        Invoke("setFalse", kNoticeSeconds);
        return;
    }
    PlayerPrefs::SetInt(PlayerPrefs::Key("UnlockBike", bikeindex), 1);
    AddToBalance("Coins", -price);
    RefreshCoins();
}

void bike_Selection::setFalse() { SetShown(notSuffiecient, false); }

void bike_Selection::GoToLevelSelection() {
    // A bike that is not owned is not confirmed: the bike ridden before stays, and level selection
    // still opens.
    if (IsBikeOwned(bikeindex)) ConfirmBike(bikeindex);
    SetShown(loading, true);
    // The loading object stays on screen for these 2 seconds before the scene changes.
    Invoke("levelsSelection", kLoadDelay);
}

void bike_Selection::levelsSelection() { engine::SceneManager::LoadScene("Level_Selection"); }

void bike_Selection::back() { engine::SceneManager::LoadScene("MainMenu"); }

}  // namespace game
