#include "riding/forceAfterDie.h"

#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::ForceMode;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(forceAfterDie, engine::Behaviour) {
    t.field("isRight", &forceAfterDie::isRight);
    t.field("isLeft", &forceAfterDie::isLeft);
    t.field("isCenter", &forceAfterDie::isCenter);
}

namespace {

constexpr float kFastCrash = 30.0f;  // speeXS dividing slow from fast crashes; at exactly 30 it is neither

}  // namespace

void forceAfterDie::OnEnable() {
    engine::Rigidbody& body = Required(GetComponent<engine::Rigidbody>(), "the fragment's body");
    const float speed = Motorcycle_Controller::instance.get()->speeXS;
    const bool slow = speed<kFastCrash, fast = speed> kFastCrash;
    const float sideways = slow ? 1.1f * 180.0f : fast ? 1.1f * 600.0f : 0.0f;
    if (isRight && sideways > 0.0f) body.AddForce(Vector3::right() * sideways, ForceMode::Acceleration);
    if (isLeft && sideways > 0.0f) body.AddForce(Vector3::left() * sideways, ForceMode::Acceleration);
    if (isCenter) {
        body.AddForce(Vector3::up() * (1.1f * 80.0f), ForceMode::Impulse);
        const float ahead = slow ? 1.1f * 50.0f : fast ? 1.1f * 500.0f : 0.0f;
        if (ahead > 0.0f) body.AddForce(Vector3::right() * ahead, ForceMode::Impulse);
    }
}

}  // namespace game
