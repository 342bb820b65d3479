#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "level/GameManager.h"
#include "support/SceneLookup.h"
#include "support/TestApp.h"

namespace level_test {

// The real gameplay scene, loaded on a level as the menus would start it, and
// run up to its first frames (the wake-up and start sequences have run).
class GameplayScene {
public:
    explicit GameplayScene(int level = 1);

    // Loads the scene again (for runs that change the statics first).
    void Load();
    void Frames(int count) { app->RunFrames(count); }
    // Plays an input script whose times count from now.
    void Play(const std::string& script) { testing_support::PlayScript(*app, script); }
    // One frame in which the key goes down (and the next, in which it comes up).
    void PressKey(const std::string& key) { PressKeyIn(*app, key); }
    static void PressKeyIn(engine::Application& app, const std::string& key) {
        testing_support::PressKeyByScript(app, key);
    }
    // The scene object at a path from the roots, or null.
    static engine::GameObject* Object(const std::string& path) { return engine::GameObject::Find(path); }
    static bool Shown(const std::string& path) { return testing_support::IsShown(path); }
    static std::string TextOf(const std::string& path) { return testing_support::TextAt(path); }

    game::GameManager& manager() const { return *game::GameManager::instance.get(); }

    testing_support::TestApp app;
    int level;
};

}  // namespace level_test
