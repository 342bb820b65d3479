#pragma once

#include <string>

#include "engine/core/SettingsReader.h"

namespace game {

// The settings' "links" object: pages the game opens.
struct LinkSettings {
    std::string storePage;  // the game's own store page (the rate-us panel's "rate now"); empty: none

    static LinkSettings From(const engine::SettingsReader& links);
    // Of the running application.
    static LinkSettings Current();
};

}  // namespace game
