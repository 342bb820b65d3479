#include "engine/ui/MenuNavigation.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The finger A stands for, below those of the keys on the HUD.
constexpr int kPadPointer = -100;

// The d-pad alone: the stick leans the bike, and leaning must not wander through the HUD.
struct Direction {
    const char* key;
    Vector2 towards;
};
constexpr Direction kDirections[] = {
    {"Pad Up", {0, 1}}, {"Pad Down", {0, -1}}, {"Pad Left", {-1, 0}}, {"Pad Right", {1, 0}}};

bool Pressable(Button& button, const EventSystem& events) {
    return button.isActiveAndEnabled() && button.interactable && events.Reaches(*button.gameObject());
}

Vector2 CentreOf(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect->screenRect().center() : Vector2::zero();
}

void Highlight(GameObject* object, bool on) {
    if (auto* button = object ? object->GetComponent<Button>() : nullptr) button->highlighted = on;
}

}  // namespace

MenuNavigation& MenuNavigation::Of(Application& app) {
    if (auto* existing = app.GetSystem<MenuNavigation>()) return *existing;
    EventSystem::Of(app);  // presses go through it, so it reads the frame's input first
    return app.AddSystem(std::make_unique<MenuNavigation>());
}

void MenuNavigation::BeginFrame() {
    EventSystem& events = EventSystem::Of(Application::current());
    if (GameObject* current = selected_.get()) {
        auto* button = current->GetComponent<Button>();
        if (!button || !Pressable(*button, events)) Select(nullptr);  // its panel closed
    }
    // A key a rebind waits for is the new binding, not a step or a press.
    const bool listening = !InputBindings::Of(Application::current()).capturing();
    for (const Direction& d : kDirections)
        if (listening && Input::GetKeyDown(d.key)) Move(d.towards);
    // The keyboard's way through a menu: Tab and Shift+Tab in reading order, Return presses. The
    // arrows stay with the bike.
    if (listening && Input::GetKeyDown("Tab"))
        Step(Input::GetKey("Left Shift") || Input::GetKey("Right Shift") ? -1 : 1);
    const bool press = listening && (Input::GetKeyDown("Pad A") || Input::GetKeyDown("Return"));
    const bool lift = Input::GetKeyUp("Pad A") || Input::GetKeyUp("Return");
    if (press && selected_.get()) pressing_ = events.PressOn(*selected_.get(), kPadPointer);
    if (lift && pressing_) {
        pressing_ = false;
        events.Lift(kPadPointer);
    }
}

// To the nearest pressable button whose centre lies that way, favouring those straight ahead.
void MenuNavigation::Move(Vector2 direction) {
    const EventSystem& events = EventSystem::Of(Application::current());
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    const GameObject* from = selected_.get();
    const Vector2 origin = from ? CentreOf(*from) : Vector2::zero();
    for (Button* button : FindObjectsOfType<Button>()) {
        if (button->gameObject() == from || !Pressable(*button, events)) continue;
        const Vector2 offset = CentreOf(*button->gameObject()) - origin;
        float score = 0.0f;
        if (from) {
            const float ahead = offset.x * direction.x + offset.y * direction.y;
            if (ahead <= 0.0f) continue;
            const float aside = offset.x * direction.y - offset.y * direction.x;
            score = ahead + 2.0f * (aside < 0 ? -aside : aside);
        } else {
            score = -CentreOf(*button->gameObject()).y;  // none yet: start at the top
        }
        if (score < bestScore) {
            bestScore = score;
            best = button;
        }
    }
    if (best) Select(best);
}

// To the next pressable button in reading order (top to bottom, then left to right), round to the first.
void MenuNavigation::Step(int by) {
    const EventSystem& events = EventSystem::Of(Application::current());
    std::vector<Button*> order;
    for (Button* button : FindObjectsOfType<Button>())
        if (Pressable(*button, events)) order.push_back(button);
    if (order.empty()) return;
    std::stable_sort(order.begin(), order.end(), [](const Button* a, const Button* b) {
        const Vector2 pa = CentreOf(*a->gameObject()), pb = CentreOf(*b->gameObject());
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    const auto at = std::find_if(order.begin(), order.end(),
                                 [this](const Button* b) { return b->gameObject() == selected_.get(); });
    const int count = static_cast<int>(order.size());
    const int from = at == order.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - order.begin());
    Select(order[static_cast<size_t>(((from + by) % count + count) % count)]);
}

void MenuNavigation::Select(Button* button) {
    Highlight(selected_.get(), false);
    selected_ = button ? Ref<GameObject>(button->gameObject()) : Ref<GameObject>();
    Highlight(selected_.get(), true);
}

}  // namespace engine
