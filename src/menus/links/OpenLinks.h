#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Opens a link a button names: the name of a "links" setting ("privacyPolicy") stands for its
// address, so every address lives in the settings; anything else is opened as written.
// An unset setting opens nothing.
void OpenNamedLink(std::string_view link);

// A button's web link.
class URL_Manager final : public engine::Behaviour {
    ENGINE_COMPONENT(URL_Manager)
public:
    void openURL(const std::string& s) { OpenNamedLink(s); }
};

// The same, as the settings panel binds it.
class linkmanager final : public engine::Behaviour {
    ENGINE_COMPONENT(linkmanager)
public:
    void UrlOPener(const std::string& s) { OpenNamedLink(s); }
};

}  // namespace game
