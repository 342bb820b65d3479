/*
 * Builds a row of key slots for each action and lets the player rebind them. Awake copies the row
 * template and ties each slot's button to BeginRebind, which records the slot waited for and turns
 * on capturing in the bindings. While that wait lasts, Update polls TakeKey, and a fitting key or
 * a cancel ends it through CancelRebind. Show redraws the slots and the hint whenever the
 * settings' revision differs from the one last drawn.
 */
#include "menus/controls/ControlsPanel.h"

#include <set>

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/UserSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/controls/BindingText.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ControlsPanel, engine::Behaviour) {
    t.field("actions", &ControlsPanel::actions);
    t.field("labels", &ControlsPanel::labels);
    t.field("rowTemplate", &ControlsPanel::rowTemplate);
    t.field("rowSpacing", &ControlsPanel::rowSpacing);
    t.field("hint", &ControlsPanel::hint);
    t.field("slotColor", &ControlsPanel::slotColor);
    t.field("conflictColor", &ControlsPanel::conflictColor);
    t.method("ResetToDefaults", &ControlsPanel::ResetToDefaults);
    t.method("CancelRebind", &ControlsPanel::CancelRebind);
}

namespace {

struct SlotName {
    const char* child;
    engine::InputDevice device;
    size_t index;
};
// `index` is the place in the list of names the bindings give for that device, so "Key2" shows and
// rebinds an action's second keyboard key.
constexpr SlotName kSlots[] = {{"Key1", engine::InputDevice::Keyboard, 0},
                               {"Key2", engine::InputDevice::Keyboard, 1},
                               {"Pad1", engine::InputDevice::Gamepad, 0},
                               {"Pad2", engine::InputDevice::Gamepad, 1}};

engine::Text* TextAt(engine::GameObject& row, std::string_view path) {
    engine::Transform* found = row.transform()->Find(path);
    return found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::InputBindings& Bindings() { return engine::InputBindings::Of(engine::Application::current()); }

}  // namespace

void ControlsPanel::Awake() {
    engine::GameObject* original = rowTemplate.get();
    if (!original) return;
    for (size_t i = 0; i < actions.size(); ++i) {
        engine::GameObject* copy = engine::Instantiate(*original, original->transform()->parent());
        copy->SetActive(true);
        // Each copy starts where the template is, so row i moves down by i spacings: at 56, row 2
        // sits 112 lower.
        if (auto* rect = copy->GetComponent<engine::RectTransform>())
            rect->anchoredPosition.y -= static_cast<float>(i) * rowSpacing;
        // An action without a label of its own shows KeyText of its settings name, so `labels` may
        // be shorter than `actions`.
        Row row{actions[i], i < labels.size() ? labels[i] : KeyText(actions[i]), {}};
        if (engine::Text* label = TextAt(*copy, "Label")) label->text = row.label;
        for (const SlotName& slot : kSlots) {
            engine::Transform* holder = copy->transform()->Find(slot.child);
            engine::Button* button = holder ? holder->gameObject()->GetComponent<engine::Button>() : nullptr;
            if (!button) continue;
            // The listener keeps the row's index, not a pointer: `row` is a local that moves into
            // rows_ below, and rows_ may reallocate as it grows. Each pass adds exactly one row,
            // so i is also its place in rows_.
            button->onClick.AddListener([this, i, slot] { BeginRebind(i, slot.device, slot.index); });
            row.slots.push_back({slot.device, slot.index, TextAt(*holder->gameObject(), "Label")});
        }
        rows_.push_back(std::move(row));
    }
}

void ControlsPanel::Update() {
    // Taking a key resets shownRevision_, so doing this first lets the check below redraw in the
    // same Update.
    if (waiting_) TakeKey();
    if (engine::UserSettings::Of(engine::Application::current()).revision() != shownRevision_) Show();
}

void ControlsPanel::BeginRebind(size_t row, engine::InputDevice device, size_t slot) {
    // A click on another slot during a wait simply replaces the slot waited for.
    waiting_ = Waiting{row, device, slot};
    Bindings().SetCapturing(true);
    const bool keyboard = device == engine::InputDevice::Keyboard;
    SetHint(std::string("PRESS A ") + (keyboard ? "KEY" : "GAMEPAD BUTTON") + " FOR " + rows_[row].label +
            (keyboard ? " (ESCAPE CANCELS)" : " (B CANCELS)"));
}

void ControlsPanel::TakeKey() {
    // Escape is tested before the device, so it ends a gamepad wait too and is not bound from
    // here.
    if (engine::Input::GetKeyDown("Escape")) {
        CancelRebind();
        return;
    }
    for (const std::string& key : engine::Input::keysPressed()) {
        // Keys of the other device are passed over: a keyboard press leaves a gamepad wait
        // running.
        if (engine::InputBindings::DeviceOf(key) != waiting_->device) continue;
        // CancelRebind empties waiting_, so the target is copied out before the call.
        const Waiting done = *waiting_;
        CancelRebind();
        Bindings().Bind(rows_[done.row].action, done.slot, key);
        return;
    }
}

void ControlsPanel::CancelRebind() {
    // OnDisable and ResetToDefaults call this whether or not a wait is on; without one, the
    // capturing flag is left alone.
    if (!waiting_) return;
    waiting_.reset();
    Bindings().SetCapturing(false);
    // Forces a redraw even when no binding changed, which replaces the "PRESS A ..." hint after a
    // plain cancel.
    shownRevision_ = -1;
}

bool ControlsPanel::CloseShown() {
    ControlsPanel* shown = engine::FindObjectOfType<ControlsPanel>();
    if (shown) shown->gameObject()->SetActive(false);
    // The pointer converts to bool, telling the caller whether a panel was found.
    return shown;
}

void ControlsPanel::ResetToDefaults() {
    // Ends a pending wait first, so that a later key press does not overwrite one of the restored
    // defaults.
    CancelRebind();
    Bindings().ResetToDefaults();
}

void ControlsPanel::Show() {
    shownRevision_ = engine::UserSettings::Of(engine::Application::current()).revision();
    const engine::InputBindings& bindings = Bindings();
    // A set, because a shared key turns up once for each slot that holds it but should be named
    // once in the hint.
    std::set<std::string> shared;
    for (const Row& row : rows_)
        for (const Slot& slot : row.slots) {
            const auto& names = bindings.Names(row.action, slot.device);
            // An action with fewer keys than slots leaves the key empty; such a slot shows "-" and
            // counts as no conflict.
            const std::string key = slot.index < names.size() ? names[slot.index] : std::string();
            const auto others = key.empty() ? std::vector<std::string>() : bindings.ActionsBoundTo(key, row.action);
            if (!slot.label) continue;
            slot.label->text = key.empty() ? "-" : KeyText(key);
            slot.label->color = others.empty() ? slotColor : conflictColor;
            if (!others.empty()) shared.insert(KeyText(key));
        }
    std::string conflicts;
    for (const std::string& key : shared) conflicts += (conflicts.empty() ? "" : ", ") + key;
    SetHint(conflicts.empty() ? "" : "ONE KEY, TWO CONTROLS: " + conflicts);
}

void ControlsPanel::SetHint(const std::string& text) {
    engine::GameObject* holder = hint.get();
    if (engine::Text* label = holder ? holder->GetComponent<engine::Text>() : nullptr) label->text = text;
}

}  // namespace game
