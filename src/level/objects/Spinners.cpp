/*
 * Per-frame motion for props, each script driving its own object's transform. Most scale their
 * step by the frame time, so their speed does not depend on the frame rate; lerpRotation instead
 * derives its step from the total running time. Nothing is shared between the scripts, but two of
 * them on one object would both write the same transform.
 */
#include "level/objects/Spinners.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "riding/LevelObjectParts.h"

namespace game {

using engine::Time;
using engine::Vector3;

namespace {

struct NamedSpin {
    std::string_view nameContains;
    Vector3 axis;  // in the object's own space
    float degreesPerSecond;
};

// Matching is by fragment and there is no stop at the first hit, so rates add up: a name holding
// both "Blade" and "fan" turns about z at 30 + 30 = 60 degrees per second.
constexpr std::array kSpins{
    NamedSpin{"Blade", {0, 0, 1}, 30},       NamedSpin{"2B", {0, 1, 0}, 30},
    NamedSpin{"3B", {0, 0, 1}, 30},          NamedSpin{"fan", {0, 0, 1}, 30},
    NamedSpin{"Lamba", {0, 0, 1}, 50},       NamedSpin{"cross", {0, 1, 0}, 50},
    NamedSpin{"Main_Rotor", {0, 1, 0}, 500}, NamedSpin{"Save Point 1", {0, -1, 0}, 50},
    NamedSpin{"Save Poin2", {0, 1, 0}, 20},  NamedSpin{"Main_Roto1", {0, 0, 1}, 500},
    NamedSpin{"tyre", {-1, 0, 0}, 10000},
};

}  // namespace

ENGINE_REGISTER_COMPONENT(rotationscript, engine::Behaviour) {}

void rotationscript::Update() {
    for (const NamedSpin& spin : kSpins)
        if (parts::Contains(gameObject()->name, spin.nameContains))
            transform()->Rotate(spin.axis * (spin.degreesPerSecond * Time::deltaTime()));
}

ENGINE_REGISTER_COMPONENT(Rotate, engine::Behaviour) { t.field("angle", &Rotate::angle); }

// Replaces any angle set in the level data with the object's real starting rotation.
void Rotate::Start() { angle = transform()->eulerAngles(); }

// The angle is kept here and written back whole, so a turn made by another script is overwritten
// next frame. A full circle takes 3.6 s.
void Rotate::Update() {
    angle.y += 100.0f * Time::deltaTime();
    transform()->SetEulerAngles(angle);
}

ENGINE_REGISTER_COMPONENT(Rotate_Move, engine::Behaviour) {
    t.field("TurnX", &Rotate_Move::TurnX);
    t.field("TurnY", &Rotate_Move::TurnY);
    t.field("TurnZ", &Rotate_Move::TurnZ);
    t.field("MoveX", &Rotate_Move::MoveX);
    t.field("MoveY", &Rotate_Move::MoveY);
    t.field("MoveZ", &Rotate_Move::MoveZ);
    t.field("World", &Rotate_Move::World);
}

// In its own space the z turn runs a hundred times faster.
void Rotate_Move::Update() {
    const float dt = Time::deltaTime();
    const Vector3 turn = World ? Vector3{TurnX, TurnY, TurnZ} : Vector3{TurnX, TurnY, 100.0f * TurnZ};
    // Turning comes first, so in its own space the move follows the axes as already turned this
    // frame.
    transform()->Rotate(turn * dt, World);
    transform()->Translate(Vector3{MoveX, MoveY, MoveZ} * dt, World);
}

ENGINE_REGISTER_COMPONENT(lerpRotation, engine::Behaviour) {
    t.field("_targetRotation", &lerpRotation::_targetRotation);
    t.field("speed", &lerpRotation::speed);
}

void lerpRotation::Update() {
    // With speed 0.05 the fraction is 0.5 after 10 s and stays at 1 from 20 s on, when the object
    // sits exactly on the target.
    const float fraction = std::min(Time::time() * speed, 1.0f);
    transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), _targetRotation, fraction));
}

ENGINE_REGISTER_COMPONENT(translate_Gola, engine::Behaviour) {
    t.field("targetPosition", &translate_Gola::targetPosition);
    t.field("smoothFactor", &translate_Gola::smoothFactor);
}

void translate_Gola::Update() {
    const Vector3 from = transform()->localPosition();
    const Vector3 to = targetPosition->transform()->localPosition();
    // Each frame covers a share of the remaining gap, 0.02 s * 0.9 = 1.8 %, so the glide slows as
    // it nears. Both positions are local, so they match on screen only if the two parents do.
    transform()->SetLocalPosition(Vector3::Lerp(from, to, Time::deltaTime() * smoothFactor));
}

}  // namespace game
