#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Text;
}

namespace game {

// How a key reads on screen: "W", "SPACE", "RIGHT TRIGGER" (a pad's keys without their "Pad ").
std::string KeyText(std::string_view key);

// The keys of an action as a lesson names them: "UP / W or RIGHT TRIGGER"; "-" when none is bound.
std::string BindingText(std::string_view action);

// A text that names the keys of an action, kept up to date when the player rebinds it. `format`
// holds "{keys}" where they go: "PRESS {keys} TO GO".
class BindingLabel final : public engine::Behaviour {
    ENGINE_COMPONENT(BindingLabel)
public:
    std::string action;
    std::string format = "{keys}";
    engine::Ref<engine::GameObject> text;  // the object with the Text; this one when not set

protected:
    void OnEnable() override { shownRevision_ = -1; }
    void Update() override;

private:
    int shownRevision_ = -1;
};

}  // namespace game
