#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Form encoding with "%20" for spaces, so that mail clients show the spaces.
std::string MyEscapeURL(std::string_view url);

// The feedback mail: "mailto:" + the address, subject "feedback", a body inviting a message.
std::string FeedbackMailLink(std::string_view address);

// The feedback button.
class FEED final : public engine::Behaviour {
    ENGINE_COMPONENT(FEED)
public:
    void EmailUs();
    static std::string MyEscapeURL(const std::string& url) { return game::MyEscapeURL(url); }
};

// An older feedback button that sends nothing.
class SendMailClass final : public engine::Behaviour {
    ENGINE_COMPONENT(SendMailClass)
public:
    void EmailUs() {}
    static std::string MyEscapeURL(const std::string& url) { return game::MyEscapeURL(url); }
};

}  // namespace game
