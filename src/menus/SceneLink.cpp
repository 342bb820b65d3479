/*
 * Registers a component that holds a scene name and loads that scene when Load is called.
 */
#include "menus/SceneLink.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/core/SceneManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneLink, engine::Behaviour) {
    t.field("scene", &SceneLink::scene);
    t.method("Load", &SceneLink::Load);
}

void SceneLink::Load() { engine::SceneManager::LoadScene(scene); }

}  // namespace game
