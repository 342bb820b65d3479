#include "support/PointerScene.h"

#include <stdexcept>

#include "engine/core/SceneRegistry.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

using engine::InputEvent;
using engine::InputEvents;

namespace {
// Input events take window pixels from the top left.
void Push(InputEvent::Type type, engine::Vector2 screen) {
    InputEvent event;
    event.type = type;
    event.position = {screen.x, static_cast<float>(engine::Screen::height()) - screen.y};
    InputEvents::Push(event);
}
}  // namespace

PointerScene::PointerScene(const std::string& scene) : app(RepoContent()) {
    app->scenes().LoadNow(scene);
    Frames(2);
}

engine::GameObject& PointerScene::Object(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    if (!object) throw std::invalid_argument("no shown object at " + path);
    return *object;
}

void PointerScene::Tap(const std::string& path) {
    const auto* rect = Object(path).GetComponent<engine::RectTransform>();
    if (!rect) throw std::invalid_argument(path + " is no UI object");
    const engine::Vector2 centre = rect->screenRect().center();
    Push(InputEvent::Type::PointerDown, centre);
    Frames(1);
    Push(InputEvent::Type::PointerUp, centre);
    Frames(1);
}

void PointerScene::PressKey(const std::string& key) {
    for (const InputEvent::Type type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
        InputEvent event;
        event.type = type;
        event.key = key;
        InputEvents::Push(event);
        Frames(1);
    }
}

void PointerScene::Press(engine::Vector2 at) {
    Push(InputEvent::Type::PointerMove, at);  // the pointer goes there first, as a hand does
    Frames(1);
    Push(InputEvent::Type::PointerDown, at);
    Frames(1);
}

void PointerScene::Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        Push(InputEvent::Type::PointerMove, engine::Vector2::Lerp(from, to, static_cast<float>(frame) / frames));
        Frames(1);
    }
    Push(InputEvent::Type::PointerUp, to);
    Frames(1);
}

}  // namespace testing_support
