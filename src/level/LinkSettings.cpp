/*
 * Reads the link addresses from the settings through one table of keys and members, which also
 * answers lookups by key.
 */
#include "level/LinkSettings.h"

#include <array>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"

namespace game {

namespace {
using Field = std::string LinkSettings::*;
// From and Named both walk this table, so a new link needs its row here; without one its key
// counts as unknown and is rejected.
constexpr std::array<std::pair<std::string_view, Field>, 7> kFields{{
    {"storePage", &LinkSettings::storePage},
    {"feedbackEmail", &LinkSettings::feedbackEmail},
    {"youtubePage", &LinkSettings::youtubePage},
    {"twitterPage", &LinkSettings::twitterPage},
    {"facebookPage", &LinkSettings::facebookPage},
    {"developerPage", &LinkSettings::developerPage},
    {"privacyPolicy", &LinkSettings::privacyPolicy},
}};
}  // namespace

LinkSettings LinkSettings::From(const engine::SettingsReader& links) {
    LinkSettings out;
    for (const auto& [key, field] : kFields) out.*field = links.Text(key, out.*field);
    links.RejectUnknownKeys();
    return out;
}

LinkSettings LinkSettings::Current() {
    return From(engine::SettingsOf(engine::Application::current().options().settings).Object("links"));
}

// A listed link with no address gives an empty string; only an unlisted name gives nullopt.
std::optional<std::string> LinkSettings::Named(std::string_view key) const {
    for (const auto& [name, field] : kFields)
        if (name == key) return this->*field;
    return std::nullopt;
}

}  // namespace game
