#include "level/LinkSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"

namespace game {

LinkSettings LinkSettings::From(const engine::SettingsReader& links) {
    LinkSettings out;
    out.storePage = links.Text("storePage", out.storePage);
    links.RejectUnknownKeys();
    return out;
}

LinkSettings LinkSettings::Current() {
    return From(engine::SettingsOf(engine::Application::current().options().settings).Object("links"));
}

}  // namespace game
