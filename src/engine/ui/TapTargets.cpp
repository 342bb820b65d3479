#include "engine/ui/TapTargets.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool NamedBelow(const Transform& t, const std::string& name) {
    if (t.gameObject()->name == name) return true;
    for (int i = 0; i < t.childCount(); ++i)
        if (NamedBelow(*t.GetChild(i), name)) return true;
    return false;
}

// Whether the object exists at all, shown or not.
bool ExistsHiddenOrShown(const std::string& nameOrPath) {
    const bool isPath = nameOrPath.find('/') != std::string::npos;
    const std::string path = !nameOrPath.empty() && nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
    const size_t slash = path.find('/');
    bool found = false;
    Application::current().scenes().ForEachLiveScene([&](Scene& scene) {
        for (GameObject* root : scene.rootObjects()) {
            if (found) return;
            if (isPath)
                found = root->name == path.substr(0, slash) &&
                        (slash == std::string::npos || root->transform()->Find(path.substr(slash + 1)));
            else
                found = NamedBelow(*root->transform(), nameOrPath);
        }
    });
    return found;
}

}  // namespace

Vector2 TapPointOf(const std::string& nameOrPath) {
    const GameObject* object = GameObject::Find(nameOrPath);
    if (!object) {
        if (ExistsHiddenOrShown(nameOrPath)) throw InputScriptError(fmt::format("\"{}\" is hidden", nameOrPath));
        throw InputScriptError(fmt::format("no object named \"{}\" is loaded", nameOrPath));
    }
    const auto* rect = object->GetComponent<RectTransform>();
    if (!rect) throw InputScriptError(fmt::format("\"{}\" is not a UI object", nameOrPath));
    const Vector2 centre = rect->screenRect().center();
    return {centre.x, static_cast<float>(Screen::height()) - centre.y};
}

}  // namespace engine
