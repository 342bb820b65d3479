#include "riding/KeyboardControls.h"

#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/EventSystem.h"
#include "level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KeyboardControls, engine::Behaviour) {}

namespace {

struct ActionButton {
    const char* action;
    engine::Ref<engine::GameObject> GameManager::*button;
};
constexpr ActionButton kActionButtons[] = {
    {"throttle", &GameManager::throttleButton}, {"brake", &GameManager::brakeButton},
    {"leanBack", &GameManager::leftButton},     {"leanForward", &GameManager::rightButton},
    {"jump", &GameManager::jumpButton},         {"pause", &GameManager::pauseButton},
};

// Each action is a pointer of its own, below the mouse (0) and the touches (1, 2, ...).
int PointerOf(size_t action) { return -1 - static_cast<int>(action); }

}  // namespace

void KeyboardControls::Start() {
    const engine::InputBindings& bindings = engine::InputBindings::Of(engine::Application::current());
    for (size_t i = 0; i < std::size(kActionButtons); ++i) held_[i] = bindings.Held(kActionButtons[i].action);
}

void KeyboardControls::Update() {
    GameManager* hud = GameManager::instance.get().get();
    if (!hud) return;
    engine::Application& app = engine::Application::current();
    engine::EventSystem& events = engine::EventSystem::Of(app);
    const engine::InputBindings& bindings = engine::InputBindings::Of(app);
    const Reading reading{engine::Input::keyStamp(), bindings.revision(), bindings.capturing()};
    if (reading == read_) return;
    read_ = reading;
    static_assert(std::size(kActionButtons) == kActions);
    for (size_t i = 0; i < std::size(kActionButtons); ++i) {
        const ActionButton& binding = kActionButtons[i];
        const bool held = !bindings.capturing() && bindings.Held(binding.action);
        if (held == held_[i]) continue;
        held_[i] = held;
        engine::GameObject* button = (hud->*binding.button).get();
        if (held && button) events.PressOn(*button, PointerOf(i));
        if (!held) events.Lift(PointerOf(i));
    }
}

}  // namespace game
