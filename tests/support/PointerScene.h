#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "support/SceneLookup.h"
#include "support/TestApp.h"

namespace testing_support {

// A shipped scene of the repository's content loaded as a player reaches it, driven by raw window
// events: mouse presses and drags on what it shows, keys.
class PointerScene {
public:
    explicit PointerScene(const std::string& scene);

    void Frames(int count) { app->RunFrames(count); }
    void Seconds(double seconds) { app->RunFor(seconds); }
    std::string sceneName() const { return ActiveSceneName(); }

    static engine::GameObject& Object(const std::string& path);
    static bool Shown(const std::string& path) { return IsShown(path); }
    static std::string TextOf(const std::string& path) { return TextAt(path); }

    // A press and release of the mouse at the centre of the shown UI object.
    void Tap(const std::string& path);
    // One frame with the key down, the next with it up.
    void PressKey(const std::string& key);
    // The mouse moved to `at` and held down there.
    void Press(engine::Vector2 at);
    // The mouse held at `from`, moved to `to` over `frames` frames, then let go.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames);

    TestApp app;
};

}  // namespace testing_support
