#include "menus/CashManager.h"

#include <string>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CashManager, engine::Behaviour) { t.field("cashText", &CashManager::cashText); }

void CashManager::Start() {
    if (cashText) cashText->text = std::to_string(engine::PlayerPrefs::GetInt("Coins"));
}

}  // namespace game
