#include "cameras/CameraZones.h"

#include "cameras/BlendZoom.h"
#include "cameras/SmoothFollow.h"
#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/core/ReflectionBuilder.h"
#include "level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MaximizeeDistance, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(MinimizeDistance, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(ZoomOutDistance, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(zoomInDistance, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(ZoomOutFieldOfViewDistance, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(ZoomInFieldOfViewDistance, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(CameraAngleChanger, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(CameraAngleChangeNormal, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(OnMainCameraObject, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(SetWaitSizeBackTonrml, engine::Behaviour) {}

void MaximizeeDistance::OnBikeEnter() { Rig().camerasssDisOut(); }
void MinimizeDistance::OnBikeEnter() { Rig().camerasssDisIN(); }
void ZoomOutDistance::OnBikeEnter() { StartCoroutine(Rig().camerasssZoomOut()); }
void zoomInDistance::OnBikeEnter() { StartCoroutine(Rig().camerasssZoomIN()); }
void ZoomOutFieldOfViewDistance::OnBikeEnter() { StartCoroutine(Rig().camerasssZoomOutFieldOfView()); }
void ZoomInFieldOfViewDistance::OnBikeEnter() { StartCoroutine(Rig().camerasssZoomInFieldOfView()); }
void CameraAngleChanger::OnBikeEnter() { Rig().ChangeCameraAngleTop(); }
void CameraAngleChangeNormal::OnBikeEnter() { Rig().ChangeCameraAngleNormal(); }

void OnMainCameraObject::OnBikeEnter() {
    const GameManager& run = Required(GameManager::instance.get().get(), "GameManager.instance");
    Required(run.mainCamera.get(), "GameManager.mainCamera").SetActive(true);
}

// The rig's animator is the one the rider trigger zooms with.
void SetWaitSizeBackTonrml::OnBikeEnter() {
    SmoothFollow* rig = SmoothFollow::ins.get();
    NormilizeWait(rig ? rig->GetComponent<engine::Animator>() : nullptr);
}

}  // namespace game
