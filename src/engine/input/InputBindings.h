#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SettingsReader.h"
#include "engine/core/System.h"

namespace engine {

class Application;

enum class InputDevice { Keyboard, Gamepad };

// Action name -> the key names that act for it (SDL's key names, or a pad's "Pad A" ...).
using BindingTable = std::map<std::string, std::vector<std::string>, std::less<>>;

struct Bindings {
    BindingTable keys;
    BindingTable pad;
    const BindingTable& Of(InputDevice device) const { return device == InputDevice::Keyboard ? keys : pad; }
};

// The settings' "controls" object: "keys" and "pad", each action -> at most two names. Throws
// ContentError for a name neither a keyboard nor a pad has, or one given to the wrong device.
Bindings BindingsFrom(const SettingsReader& controls);

inline constexpr size_t kBindingSlots = 2;

// The player's bindings, over the shipped ones, kept in the user settings ("controls").
class InputBindings final : public System {
public:
    explicit InputBindings(Application& app) : app_(app) {}
    static InputBindings& Of(Application& app);

    const std::vector<std::string>& Names(std::string_view action, InputDevice device) const;
    // Any key bound to the action is held.
    bool Held(std::string_view action) const;
    // Changes whenever the bindings do.
    int revision() const;
    // The other actions a key also acts for.
    std::vector<std::string> ActionsBoundTo(std::string_view key, std::string_view except) const;

    // Puts `key` in the action's slot (0 or 1) of its device and saves it; it leaves the other slot.
    void Bind(std::string_view action, size_t slot, const std::string& key);
    void ResetToDefaults();

    // While a rebind waits for its key, and through the frame it ends in, the keys act for nothing
    // else: the key that ends the wait is not also seen by whatever reads keys later that frame.
    bool capturing() const;
    void SetCapturing(bool capturing);

    static InputDevice DeviceOf(std::string_view key);

private:
    const Bindings& Current() const;

    Application& app_;
    mutable Bindings bindings_;
    mutable int revision_ = -1;
    bool capturing_ = false;
    int captureEndedFrame_ = -1;
};

}  // namespace engine
