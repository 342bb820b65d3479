#pragma once

#include <string>

#include "engine/core/Application.h"

namespace testing_support {

// What the loaded scenes show, by path from the scene roots, as the scene drivers report it.
bool IsShown(const std::string& path);
// The text of the Text at `path`, or "<no text at PATH>".
std::string TextAt(const std::string& path);
std::string ActiveSceneName();

// Plays an input script whose times count from now.
void PlayScript(engine::Application& app, const std::string& script);
// One frame in which the key goes down (and the next, in which it comes up), through an input script.
void PressKeyByScript(engine::Application& app, const std::string& key);

}  // namespace testing_support
