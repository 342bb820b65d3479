#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/input/InputBindings.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

namespace game {

// The controls screen: one row an action, with two keyboard and two gamepad slots. A click on a
// slot waits for the next key or pad button, which then takes the slot (the back key only cancels);
// a key that also acts for another action is shown in the conflict colour and named in the hint.
class ControlsPanel final : public engine::Behaviour {
    ENGINE_COMPONENT(ControlsPanel)
public:
    std::vector<std::string> actions;  // settings names: "throttle", ...
    std::vector<std::string> labels;   // what each row says
    // An inactive row: a "Label" text and the slots "Key1", "Key2", "Pad1", "Pad2", each a button
    // with a "Label" text. Copied once per action, `rowSpacing` apart downwards.
    engine::Ref<engine::GameObject> rowTemplate;
    float rowSpacing = 56.0f;
    engine::Ref<engine::GameObject> hint;  // a text: what to press, or the conflicts
    engine::Color slotColor = engine::Color::white();
    engine::Color conflictColor = engine::Color::FromHex(0xFF5A5F);

    void ResetToDefaults();
    // The back key's first step wherever the screen opens: closes the shown controls screen, if any.
    static bool CloseShown();
    // Stops waiting for a key, as leaving the screen does.
    void CancelRebind();

protected:
    void Awake() override;
    void OnDisable() override { CancelRebind(); }
    void Update() override;

private:
    struct Slot {
        engine::InputDevice device;
        size_t index;
        engine::Text* label;
    };
    struct Row {
        std::string action;
        std::string label;
        std::vector<Slot> slots;
    };
    struct Waiting {
        size_t row;
        engine::InputDevice device;
        size_t slot;
    };
    void BeginRebind(size_t row, engine::InputDevice device, size_t slot);
    void TakeKey();
    void Show();
    void SetHint(const std::string& text);

    std::vector<Row> rows_;
    std::optional<Waiting> waiting_;
    int shownRevision_ = -1;
};

}  // namespace game
