#pragma once

#include "engine/core/Settings.h"
#include "engine/window/Window.h"

namespace app {

// Reads every section of one settings file as the game will, so a bad value or an unknown key ends
// the program at start-up naming that file and the field. Throws ContentError.
void CheckSettingsFile(const engine::SettingsFile& file);

// The top-level "debugLog": whether Debug.Log lines reach the log (default true).
bool DebugLogFrom(const engine::SettingsReader& settings);

// Window size and mode from the settings' optional "window" object.
engine::WindowOptions WindowOptionsFrom(const engine::SettingsReader& settings, bool headless);

}  // namespace app
