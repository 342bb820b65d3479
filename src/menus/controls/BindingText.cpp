/*
 * Turns the key names bound to an action into display text and keeps a label showing it.
 * BindingText gathers the action's keyboard and gamepad names, each passed through KeyText.
 * BindingLabel rebuilds its text only when the user settings' revision differs from the one it
 * last showed.
 */
#include "menus/controls/BindingText.h"

#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/input/InputBindings.h"
#include "engine/platform/UserSettings.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BindingLabel, engine::Behaviour) {
    t.field("action", &BindingLabel::action);
    t.field("format", &BindingLabel::format);
    t.field("text", &BindingLabel::text);
}

namespace {

std::string Joined(const std::vector<std::string>& keys) {
    std::string out;
    // The separator goes in only once `out` holds something, so "W" and "Space" give "W / SPACE"
    // with no leading slash.
    for (const std::string& key : keys) out += (out.empty() ? "" : " / ") + KeyText(key);
    return out;
}

}  // namespace

std::string KeyText(std::string_view key) {
    constexpr std::string_view kPad = "Pad ";
    if (key.starts_with(kPad)) key.remove_prefix(kPad.size());
    std::string shown(key);
    // std::toupper is undefined for negative values other than EOF, hence the cast through
    // unsigned char.
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return shown;
}

std::string BindingText(std::string_view action) {
    const engine::InputBindings& bindings = engine::InputBindings::Of(engine::Application::current());
    const std::string keys = Joined(bindings.Names(action, engine::InputDevice::Keyboard));
    const std::string pad = Joined(bindings.Names(action, engine::InputDevice::Gamepad));
    if (keys.empty() && pad.empty()) return "-";
    // At least one side is empty here, so the sum is simply the other side.
    if (keys.empty() || pad.empty()) return keys + pad;
    return keys + " or " + pad;
}

void BindingLabel::Update() {
    const int revision = engine::UserSettings::Of(engine::Application::current()).revision();
    if (revision == shownRevision_) return;
    engine::GameObject* holder = text.get() ? text.get() : gameObject();
    engine::Text* label = holder ? holder->GetComponent<engine::Text>() : nullptr;
    // Returning before the revision is recorded makes the next Update try again until a Text is
    // there.
    if (!label) return;
    shownRevision_ = revision;
    std::string shown = format;
    // Only the first "{keys}" is replaced; 6 is its length.
    if (const size_t at = shown.find("{keys}"); at != std::string::npos) shown.replace(at, 6, BindingText(action));
    label->text = shown;
}

}  // namespace game
