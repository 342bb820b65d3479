#include "cameras/SmoothFollow.h"

#include "cameras/FollowBehind.h"
#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

engine::Static<engine::Ref<SmoothFollow>> SmoothFollow::ins{nullptr};

ENGINE_REGISTER_COMPONENT(SmoothFollow, engine::Behaviour) {
    RegisterFollowFields(t);
    t.field("childCamera", &SmoothFollow::childCamera);
    t.method("camerasssDisOut", &SmoothFollow::camerasssDisOut);
    t.method("camerasssDisIN", &SmoothFollow::camerasssDisIN);
    t.method("zooomOutdissss", &SmoothFollow::zooomOutdissss);
    t.method("zooomdissss", &SmoothFollow::zooomdissss);
    t.method("ChangeCameraAngleTop", &SmoothFollow::ChangeCameraAngleTop);
    t.method("ChangeCameraAngleNormal", &SmoothFollow::ChangeCameraAngleNormal);
    t.method("ChangeCameraDistanceZoomOut", &SmoothFollow::ChangeCameraDistanceZoomOut);
    t.method("ChangeCameraDistanceZoomIn", &SmoothFollow::ChangeCameraDistanceZoomIn);
    t.method("cam", &SmoothFollow::cam);
}

void SmoothFollow::Start() {
    ins = this;
    Invoke("cam", 0.5f);
}

void SmoothFollow::cam() { Required(GetComponent<engine::Camera>(), "the rig's camera").SetEnabled(false); }

void SmoothFollow::ChangeCameraAngleTop() { height = 10.0f; }
void SmoothFollow::ChangeCameraAngleNormal() { height = 3.0f; }
void SmoothFollow::ChangeCameraDistanceZoomOut() { distance = 22.0f; }
void SmoothFollow::ChangeCameraDistanceZoomIn() { distance = 12.0f; }

void SmoothFollow::FixedUpdate() {
    if (!target) return;
    if (Motorcycle_Controller::crashed) {
        LookAtWreck();
        return;
    }
    const GameManager* run = GameManager::instance.get();
    if (run && run->isFinished && run->completeCamPos) {
        GlideTo(*run->completeCamPos->transform());
        return;
    }
    FollowBehind(*transform(), *target, {distance, height, heightDamping, rotationDamping},
                 engine::Time::fixedDeltaTime());
}

// The wreck is the first child of the last child of the target's parent (the
// rider's body when the camera follows the bike's body). Without one the rig holds still.
void SmoothFollow::LookAtWreck() {
    const engine::Transform* bike = target->parent();
    if (!bike || bike->childCount() == 0) return;
    const engine::Transform* last = bike->GetChild(bike->childCount() - 1);
    if (last->childCount() == 0) return;
    transform()->LookAt(*last->GetChild(0));
}

// The rider rolls in to the finish with the camera easing to its spot beside the line.
void SmoothFollow::GlideTo(const engine::Transform& spot) {
    const float rate = heightDamping * engine::Time::fixedDeltaTime();
    transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), spot.position(), rate));
    transform()->LookAt(*target);
}

}  // namespace game
