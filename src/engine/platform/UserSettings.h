#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/System.h"

namespace engine {

class Application;

// The player's own settings: only what they changed, kept in one file over the shipped values.
// A change back to the shipped value drops it from the file, so a later build's new defaults
// still reach the player.
class UserSettings final : public System {
public:
    // `file` empty: changes live for this run only (tests, a home-less environment).
    UserSettings(std::filesystem::path file, nlohmann::json shipped, nlohmann::json changes);

    // The application's user settings, added on first use without a file over its settings.
    static UserSettings& Of(Application& app);

    // The shipped values with the player's changes on top.
    const nlohmann::json& values() const { return values_; }
    const nlohmann::json& changes() const { return changes_; }
    // Grows with every change, so readers know when to read again.
    int revision() const { return revision_; }

    // Sets a dotted field ("window.fullscreen") and writes the file.
    void Set(std::string_view field, nlohmann::json value);
    // Forgets the player's value of a field (and everything under it) and writes the file.
    void Reset(std::string_view field);

private:
    void Changed();
    void Write() const;

    std::filesystem::path file_;
    nlohmann::json shipped_;
    nlohmann::json changes_;
    nlohmann::json values_;
    int revision_ = 0;
};

}  // namespace engine
