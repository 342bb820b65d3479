/*
 * Keeps the number of the last mode button pressed and, on confirmation, turns it into one of two
 * actions on the shared MainMenu instance. Modes 1 and 2 lead to the same action, as do 3 and 4.
 */
#include "menus/levelselect/ModeSelection.h"

#include "common/GameObjectSwitch.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "menus/MainMenu.h"

namespace game {

namespace {
constexpr int kSlotsForLaterModes = 20;
}

ENGINE_REGISTER_COMPONENT(ModeSelection, engine::Behaviour) {
    t.field("modeNumber", &ModeSelection::modeNumber);
    t.field("lockButton", &ModeSelection::lockButton);
    t.field("modeButtons", &ModeSelection::modeButtons);
    t.method("Mode", &ModeSelection::Mode);
    t.method("Selct", &ModeSelection::Selct);
}

void ModeSelection::Start() {
    // Zero matches neither pair in Selct, so confirming before a choice does nothing.
    modeNumber = 0;
    // Checked only here: at 19 slots the lock shows, at 20 it is hidden.
    SetShown(lockButton, engine::PlayerPrefs::GetInt("Levels") < kSlotsForLaterModes);
}

void ModeSelection::Mode(int modeNumberr) { modeNumber = modeNumberr; }

void ModeSelection::Selct() {
    MainMenu* menu = MainMenu::Instance.get().get();
    if (!menu) return;
    if (modeNumber == 1 || modeNumber == 2) menu->buttonsargs("select1");
    if (modeNumber == 3 || modeNumber == 4) menu->buttonsargs("select2");
}

}  // namespace game
