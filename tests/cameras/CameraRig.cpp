/*
 * Builds the small scene the camera tests share and advances it in fixed steps. The constructor
 * wires the follow rig to its target, sets a ball rolling and runs one frame, so a test starts
 * from a scene already in motion. Tests then place zones at the ball and move time on with Frames
 * or RunFor.
 */
#include "CameraRig.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace cameras_test {

using engine::GameObject;

CameraRig::CameraRig() : app(testing_support::RepoContent()) {
    target = GameObject::Create("Target");
    rig = GameObject::Create("Main Camera");
    rig->tag = "MainCamera";
    rig->transform()->SetPosition({0, 3, -11});
    rigCamera = rig->AddComponent<engine::Camera>();
    GameObject* framing = GameObject::Create("Framing");
    framing->transform()->SetParent(rig->transform(), false);
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetParent(framing->transform(), false);
    childCamera = camera->AddComponent<engine::Camera>();
    childCamera->fieldOfView = 55;
    follow = rig->AddComponent<game::SmoothFollow>();
    follow->target = target->transform();
    follow->childCamera = childCamera;

    GameObject* ball = GameObject::Create("Bike");
    ball->tag = "Player";
    ball->transform()->SetPosition({0, 50, 0});  // well away from the camera and target
    ball->AddComponent<engine::SphereCollider>()->radius = 0.25f;
    bike = ball->AddComponent<engine::Rigidbody>();
    bike->useGravity = false;
    bike->SetVelocity({20, 0, 0});
    Frames(1);
}

GameObject* CameraRig::ZoneObjectAtBike() {
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition(bike->transform()->position());
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // At 20 units a second the ball moves 0.4 a frame, so it rolls clear of this 1 unit width
    // within a few frames unless a test stops it.
    box->size = {1, 4, 4};
    return zone;
}

void CameraRig::Frames(int n) {
    for (int i = 0; i < n; ++i) app->Step(kFrame);
}

// Rounds instead of truncating: 0.44 s gives 22 frames even if the float division lands just below
// 22.
void CameraRig::RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

}  // namespace cameras_test
