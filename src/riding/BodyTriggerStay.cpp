// What the rider trigger does while it stays in a zone and when it leaves one.
#include <string>

#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "level/GameManager.h"
#include "riding/BodyTrigger.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

Motorcycle_Controller& Bike() { return *Motorcycle_Controller::instance.get(); }

constexpr float kBoostSpeed = 40.0f;       // speeXS needed for the boost effects
constexpr float kAutoRotateSpeed = 50.0f;  // speeXS needed for the self-turning back flip

bool BoostsTheBike(const GameObject& zone) { return zone.name != "speedIncreaserOnly"; }

}  // namespace

void BodyTrigger::OnTriggerStay(engine::Collider& other) {
    const GameObject& zone = *other.gameObject();
    const std::string& tag = zone.tag;
    if (tag == "fly")
        Push(Vector3::up() + Vector3::right() * 0.5f);
    else if (tag == "flyJungle")
        Push(Vector3::up());
    else if (tag == "flyleft")
        Push(Vector3::up() + Vector3::left() * 0.5f);
    else if (tag == "left")
        Push(Vector3::left() * 1.5f);
    else if (tag == "right")
        Push(Vector3::right() * 1.5f);
    else if (tag == "flyDown")
        Push(Vector3::down() * 1.5f);
    else if (tag == "autoRotate") {
        if (Bike().speeXS > kAutoRotateSpeed && Bike().inAir) Bike().autoLeft = true;
    } else if (tag == "SpeedIncreasor")
        SpeedBoost(zone);
    else if (tag == "Booster")
        Bike().isBooster = true;
}

void BodyTrigger::OnTriggerExit(engine::Collider& other) {
    GameObject& zone = *other.gameObject();
    const std::string& tag = zone.tag;
    if (tag == "tube") {
        Required(zone.GetComponent<engine::MeshRenderer>(), "the tube's renderer").material = tubeOpeque;
    } else if (tag == "cam") {
        ZoomOutZone(zone);
    } else if (tag == "gravity") {
        engine::Physics::SetGravity({0.0f, -9.8f, 0.0f});
    } else if (tag == "autoRotate") {
        Bike().autoLeft = false;
    } else if (tag == "SpeedIncreasor") {
        ShowBoostEffects(false);
        if (BoostsTheBike(zone)) Bike().isBoost = false;
    } else if (tag == "speedDecreaser") {
        Bike().islowSpeed = false;
    } else if (tag == "autoStable") {
        Bike().autoStable = false;
        Bike().isStability = false;
    } else if (tag == "checkFailInHurdle") {
        GameManager::instance.get()->hurdleName.clear();
    } else if (tag == "Booster") {
        Bike().isBooster = false;
    }
}

// A velocity change on the rider's body; the joints bring the bike along.
void BodyTrigger::Push(Vector3 velocityChange) {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;  // torn off in a crash
    Required(parent->gameObject()->GetComponent<engine::Rigidbody>(), "the rider's body")
        .AddForce(velocityChange, engine::ForceMode::VelocityChange);
}

void BodyTrigger::SpeedBoost(const GameObject& zone) {
    const bool fastEnough = Bike().speeXS > kBoostSpeed;
    ShowBoostEffects(fastEnough);
    if (!fastEnough)
        Bike().isBoost = false;
    else if (BoostsTheBike(zone))
        Bike().isBoost = true;
}

void BodyTrigger::ShowBoostEffects(bool shown) {
    airParticles->SetActive(shown);
    for (const auto& effect : nos) {
        effect->SetActive(shown);
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
            if (shown)
                particles->Play();
            else
                particles->Stop();
        }
    }
}

}  // namespace game
