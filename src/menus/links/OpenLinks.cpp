/*
 * Resolves a button's string to an address and opens it; both components are bindings to the same
 * function.
 */
#include "menus/links/OpenLinks.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/platform/Links.h"
#include "level/LinkSettings.h"

namespace game {

void OpenNamedLink(std::string_view link) {
    // A string that names no setting stands for itself.
    const std::string address = LinkSettings::Current().Named(link).value_or(std::string(link));
    if (!address.empty()) engine::OpenLink(address);
}

ENGINE_REGISTER_COMPONENT(URL_Manager, engine::Behaviour) { t.method("openURL", &URL_Manager::openURL); }

ENGINE_REGISTER_COMPONENT(linkmanager, engine::Behaviour) { t.method("UrlOPener", &linkmanager::UrlOPener); }

}  // namespace game
