#include "riding/KeyboardControls.h"

#include <iterator>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KeyboardControls, engine::Behaviour) {}

namespace {

struct KeyButton {
    const char* key;
    engine::Ref<engine::GameObject> GameManager::*button;
};
constexpr KeyButton kKeyButtons[] = {
    {"Up", &GameManager::throttleButton}, {"Down", &GameManager::brakeButton},
    {"Left", &GameManager::leftButton},   {"Right", &GameManager::rightButton},
    {"Space", &GameManager::jumpButton},  {"P", &GameManager::pauseButton},
};

// Each key is a pointer of its own, below the mouse (0) and the touches (1, 2, ...).
int PointerOf(size_t key) {
    return -1 - static_cast<int>(key);
}

}  // namespace

void KeyboardControls::Update() {
    GameManager* hud = GameManager::instance.get().get();
    if (!hud) return;
    engine::EventSystem& events = engine::EventSystem::Of(engine::Application::current());
    for (size_t i = 0; i < std::size(kKeyButtons); ++i) {
        const KeyButton& binding = kKeyButtons[i];
        engine::GameObject* button = (hud->*binding.button).get();
        if (engine::Input::GetKeyDown(binding.key) && button) events.PressOn(*button, PointerOf(i));
        if (engine::Input::GetKeyUp(binding.key)) events.Lift(PointerOf(i));
    }
}

}  // namespace game
