/*
 * Builds a mailto link with an escaped subject and body and opens it for the address kept in the
 * link settings.
 */
#include "menus/links/FeedbackMail.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/platform/Links.h"
#include "level/LinkSettings.h"

namespace game {

// Escapes byte by byte, so a UTF-8 character of two bytes becomes two escapes.
std::string MyEscapeURL(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum must not get a negative value and c >> 4 has to stay within kHex.
    for (const unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // form encoding writes "+", which mail clients show as a plus
        } else {
            out += '%';
            // High four bits first, then the low four: '&' is 0x26 and becomes "%26".
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string FeedbackMailLink(std::string_view address) {
    // The address goes in as written; only the subject and body are escaped.
    return "mailto:" + std::string(address) + "?subject=" + MyEscapeURL("feedback") +
           "&body=" + MyEscapeURL("please type your message here");
}

ENGINE_REGISTER_COMPONENT(FEED, engine::Behaviour) { t.method("EmailUs", &FEED::EmailUs); }

void FEED::EmailUs() {
    const std::string address = LinkSettings::Current().feedbackEmail;
    if (address.empty()) {
        engine::Debug::Log("feedback mail: no address in the settings");
        return;
    }
    engine::OpenLink(FeedbackMailLink(address));
}

ENGINE_REGISTER_COMPONENT(SendMailClass, engine::Behaviour) { t.method("EmailUs", &SendMailClass::EmailUs); }

}  // namespace game
