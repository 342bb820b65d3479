#include "cameras/CameraaaaEnabler.h"

#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"

namespace game {

using engine::GameObject;

ENGINE_REGISTER_COMPONENT(CameraaaaEnabler, engine::Behaviour) {
    t.field("cameraaaaa", &CameraaaaEnabler::cameraaaaa);
    t.field("animms", &CameraaaaEnabler::animms);
    t.method("EnebalerMainCamera", &CameraaaaEnabler::EnebalerMainCamera);
}

void CameraaaaEnabler::Start() {
    cameraaaaa = GameObject::FindWithTag("MainCamera");
    RigCamera().SetEnabled(false);
    SwitchAnimms(false);
    if (GameManager::isRespawn) {
        gameObject()->SetActive(false);
        ShowRig();
    }
}

void CameraaaaEnabler::EnebalerMainCamera() {
    ShowRig();
    gameObject()->SetActive(false);
    SwitchAnimms(true);
}

engine::Camera& CameraaaaEnabler::RigCamera() const {
    const GameObject& rig = Required(cameraaaaa.get(), "the camera rig tagged MainCamera");
    const engine::Transform& grandchild = *rig.transform()->GetChild(0)->GetChild(0);
    return Required(grandchild.gameObject()->GetComponent<engine::Camera>(), "the rig's camera");
}

// Optional: an intro without one still hands over to the rig.
void CameraaaaEnabler::SwitchAnimms(bool on) {
    if (animms) animms->SetEnabled(on);
}

void CameraaaaEnabler::ShowRig() {
    cameraaaaa->SetActive(true);
    RigCamera().SetEnabled(true);
}

}  // namespace game
