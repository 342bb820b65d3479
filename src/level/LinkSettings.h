#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SettingsReader.h"

namespace game {

// The settings' "links" object: pages the game opens. Empty: none.
struct LinkSettings {
    std::string storePage;      // the game's own store page (rate us, share)
    std::string feedbackEmail;  // the address of the feedback mail
    std::string youtubePage;
    std::string twitterPage;
    std::string facebookPage;
    std::string developerPage;  // the studio's other games
    std::string privacyPolicy;

    static LinkSettings From(const engine::SettingsReader& links);
    // Of the running application.
    static LinkSettings Current();

    // The address of the link named by its key ("privacyPolicy"), or none for a name not listed.
    std::optional<std::string> Named(std::string_view key) const;
};

}  // namespace game
