#include "support/SceneLookup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"

namespace testing_support {

bool IsShown(const std::string& path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    return object && object->activeInHierarchy();
}

std::string TextAt(const std::string& path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
}

std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene().name(); }

void PlayScript(engine::Application& app, const std::string& script) {
    engine::InputScript steps = engine::ParseInputScript(script);
    for (engine::InputScriptStep& step : steps.steps) step.time += app.time().realtime;
    engine::InputSystem::Of(app).Play(std::move(steps));
}

void PressKeyByScript(engine::Application& app, const std::string& key) {
    PlayScript(app, "0 key " + key + " down\n0.01 key " + key + " up\n");
    app.RunFrames(2);
}

}  // namespace testing_support
