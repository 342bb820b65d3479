/*
 * Turns a released tap into a level start. Update casts a ray from the camera through the pointer,
 * reads the level from the name of the marker it hits, and passes it to StartLevel.
 * NewLevelSeecltion then sets the level's coins and begins the delayed start, which ends in Load.
 */
#include "menus/levelselect/PlayScript.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"
#include "menus/levelselect/PanelLevelStart.h"
#include "menus/mainmenu/PlayStart.h"

namespace game {

namespace {
constexpr engine::Vector3 kGravity{0.0f, -10.0f, 0.0f};
constexpr const char* kMarkerTag = "Level1";
}  // namespace

engine::Static<engine::Ref<PlayScript>> PlayScript::ins{nullptr};

ENGINE_REGISTER_COMPONENT(PlayScript, engine::Behaviour) {
    t.method("NewLevelSeecltion", &PlayScript::NewLevelSeecltion);
    t.method("Load", &PlayScript::Load);
}

// The whole name has to be consumed: "12" gives 12, while "12a", "+3" and an empty name give
// nothing. "-1" does parse, so the range is left to the caller.
std::optional<int> PlayScript::MarkerLevel(std::string_view name) {
    int level = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return level;
}

void PlayScript::Start() {
    ins = this;
    engine::Physics::SetGravity(kGravity);
}

void PlayScript::Update() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::CameraRay ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit) || !hit.collider) return;
    const engine::GameObject& marker = *hit.collider->gameObject();
    if (!marker.CompareTag(kMarkerTag)) return;
    const std::optional<int> level = MarkerLevel(marker.name);
    const MainMenu* menu = MainMenu::Instance.get().get();
    // A marker of a level the menu has no coins for ("0", or past the table) would start a run on no level.
    if (!level || !menu || !MenuHoldsLevel(*menu, *level)) return;
    StartLevel(*level);
    // Takes its level from Level_Selection::levelindex, not from the marker.
    NewLevelSeecltion();
}

// Also bound as a method, so it checks the range itself; a levelindex of 0, meaning no choice yet,
// stops here.
void PlayScript::NewLevelSeecltion() {
    const MainMenu* menu = MainMenu::Instance.get().get();
    const int level = Level_Selection::levelindex;
    if (!menu || !MenuHoldsLevel(*menu, level)) return;
    // Levels count from 1 and the table from 0: level 1 reads Coins[0].
    MainMenu::currentLevelCoins = menu->Coins[static_cast<size_t>(level - 1)];
    BeginPanelLevelStart(*this);
}

void PlayScript::Load() { LoadSceneAfterMenu(); }

}  // namespace game
