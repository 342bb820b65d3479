#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "support/SceneLookup.h"
#include "support/TestApp.h"

namespace menus_test {

// The shipped content with its shipped settings (link addresses and all), over a fresh data folder.
// `overrides` replace shipped settings (the device's clock, say).
struct ShippedGame {
    explicit ShippedGame(const nlohmann::json& overrides = nlohmann::json::object());
    testing_support::TempDir data;
    std::unique_ptr<engine::Application> app;
    engine::Application* operator->() { return app.get(); }
    engine::Application& operator*() { return *app; }
};

// The shipped game from a scene of its start-up flow, driven the way a player does: taps on what
// the screen shows, the back key, focus changes, time passing.
class MenuScene {
public:
    // Loads `scene` ("" leaves the app without a scene) and runs its first frames.
    explicit MenuScene(const std::string& scene = "MainMenu",
                       const nlohmann::json& settings = nlohmann::json::object());

    void Load(const std::string& scene);
    // The main menu of a returning player once its start-up timeline has run and the main panel
    // shows (the first visit's daily reward would cover it).
    void OpenMainPanel();
    void Seconds(double seconds) { app->RunFor(seconds); }
    // A tap on the centre of the shown object at `path`; fails the test when it is hidden.
    void Tap(const std::string& path);
    void PressBack() { PressKey("Escape"); }
    // One frame with the key (or pad button) down, the next with it up.
    void PressKey(const std::string& key);

    static engine::GameObject* Object(const std::string& path) { return engine::GameObject::Find(path); }
    static bool Shown(const std::string& path) { return testing_support::IsShown(path); }
    static std::string TextOf(const std::string& path) { return testing_support::TextAt(path); }
    static std::string ActiveScene() { return testing_support::ActiveSceneName(); }

    ShippedGame app;
};

// Paths of the menu scene's panels.
inline constexpr const char* kScreens = "MenuCanvas/Screens";
std::string Screen(const std::string& name);

}  // namespace menus_test
