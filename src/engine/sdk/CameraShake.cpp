#include "engine/sdk/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"

namespace engine::sdk {

namespace {

// Smooth 1-D gradient noise in about [-1, 1]; deterministic, so runs stay repeatable.
float Gradient(int cell) {
    auto h = static_cast<std::uint32_t>(cell) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

float Noise(float t) {
    const float cell = std::floor(t);
    const float f = t - cell;
    const int i = static_cast<int>(cell);
    const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    const float a = Gradient(i) * f, b = Gradient(i + 1) * (f - 1.0f);
    return 2.0f * (a + (b - a) * fade);
}

Vector3 NoiseVector(float t) { return {Noise(t), Noise(t + 31.7f), Noise(t + 63.1f)}; }

}  // namespace

Static<Ref<CameraShake>> CameraShake::Instance{nullptr};

ENGINE_REGISTER_COMPONENT(CameraShake, Behaviour) {
    t.field("positionInfluence", &CameraShake::positionInfluence);
    t.field("rotationInfluence", &CameraShake::rotationInfluence);
}

float CameraShake::Shake::Amplitude() const {
    if (age < fadeInTime) return age / fadeInTime;
    if (fadeOutTime <= 0.0f) return 0.0f;
    return std::max(0.0f, 1.0f - (age - fadeInTime) / fadeOutTime);
}

void CameraShake::Start() { Instance = this; }

void CameraShake::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    shakes_.push_back({magnitude, roughness, std::max(0.0f, fadeInTime), std::max(0.0f, fadeOutTime), 0.0f,
                       97.3f * static_cast<float>(++started_)});
}

void CameraShake::LateUpdate() {
    Restore();
    Vector3 offset, euler;
    const float dt = Time::deltaTime();
    for (Shake& s : shakes_) {
        s.age += dt;
        s.noiseTime += s.roughness * dt;
        const Vector3 n = NoiseVector(s.noiseTime) * (s.magnitude * s.Amplitude());
        offset = offset + Vector3::Scale(n, positionInfluence);
        euler = euler + Vector3::Scale(n, rotationInfluence);
    }
    std::erase_if(shakes_, [](const Shake& s) { return s.Done(); });
    appliedOffset_ = offset;
    appliedEuler_ = euler;
    transform()->SetLocalPosition(transform()->localPosition() + offset);
    transform()->SetLocalRotation(transform()->localRotation() * Quaternion::Euler(euler));
}

void CameraShake::OnDisable() { Restore(); }

// Takes last frame's offset back, so other scripts' placement stays the base.
void CameraShake::Restore() {
    transform()->SetLocalPosition(transform()->localPosition() - appliedOffset_);
    transform()->SetLocalRotation(transform()->localRotation() * Quaternion::Inverse(Quaternion::Euler(appliedEuler_)));
    appliedOffset_ = {};
    appliedEuler_ = {};
}

}  // namespace engine::sdk
