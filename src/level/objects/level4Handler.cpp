/*
 * Sets the sky and fog whenever it is enabled, and switches from one camera to another when
 * gotoOriginal is called.
 */
#include "level/objects/level4Handler.h"

#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

engine::Camera& CameraOf(engine::GameObject& object) {
    return Required(object.GetComponent<engine::Camera>(), "the camera of '" + object.name + "'");
}

}  // namespace

ENGINE_REGISTER_COMPONENT(level4Handler, engine::Behaviour) {
    t.field("skyOrange", &level4Handler::skyOrange);
    t.field("dummyCam", &level4Handler::dummyCam);
    t.field("originalCam", &level4Handler::originalCam);
    t.method("gotoOriginal", &level4Handler::gotoOriginal);
}

void level4Handler::OnEnable() {
    engine::RenderSettings::SetSky(skyOrange);
    engine::RenderSettings::SetFog(false);
}

void level4Handler::gotoOriginal() {
    // The new camera goes on before the old one goes off, so one is enabled throughout. Only the
    // Camera components change; their objects stay active.
    CameraOf(*originalCam).SetEnabled(true);
    CameraOf(*dummyCam).SetEnabled(false);
}

}  // namespace game
