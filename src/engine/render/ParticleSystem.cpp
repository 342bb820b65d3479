#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/LiveSet.h"

namespace engine {

namespace {
LiveSet<ParticleSystem>& systems() {
    static LiveSet<ParticleSystem> all;
    return all;
}
constexpr float kGravity = 9.81f;
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}
void ParticleSystem::OnEnable() { systems().Add(this); }
void ParticleSystem::OnDisable() { systems().Remove(this); }
const std::vector<ParticleSystem*>& ParticleSystem::enabledSystems() { return systems().items(); }

void ParticleSystem::Play() {
    if (!playing_) cycleTime_ = 0.0f;
    playing_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emissionDebt_ = 0.0f;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Uniform over the cone's cap: cos(theta) evenly between cos(spread) and 1.
    const float cosSpread = std::cos(Mathf::Clamp(spreadAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    const float cosTheta = 1.0f - unit(random_) * (1.0f - cosSpread);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = unit(random_) * 2.0f * Mathf::PI;
    const Vector3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    Particle p;
    p.position = transform()->position();
    p.velocity = transform()->TransformDirection(local) * startSpeed;
    p.lifetime = std::max(startLifetime, 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    const Vector3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    const float emitTime = looping ? dt : std::max(0.0f, std::min(dt, duration - cycleTime_));
    emissionDebt_ += emissionRate * QualitySettings::detail().particleDensity * emitTime;
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
    cycleTime_ += dt;
    if (looping && duration > 0.0f)
        cycleTime_ = std::fmod(cycleTime_, duration);
    else if (!looping && cycleTime_ >= duration && particles_.empty())
        playing_ = false;
}

float ParticleSystem::SizeAt(const Particle& p) const { return Mathf::Lerp(startSize, endSize, p.age / p.lifetime); }
Color ParticleSystem::ColorAt(const Particle& p) const { return Color::Lerp(startColor, endColor, p.age / p.lifetime); }

ENGINE_REGISTER_COMPONENT(ParticleSystem, Behaviour) {
    t.field("playOnAwake", &ParticleSystem::playOnAwake);
    t.field("looping", &ParticleSystem::looping);
    t.field("duration", &ParticleSystem::duration);
    t.field("emissionRate", &ParticleSystem::emissionRate);
    t.field("startLifetime", &ParticleSystem::startLifetime);
    t.field("startSpeed", &ParticleSystem::startSpeed);
    t.field("spreadAngle", &ParticleSystem::spreadAngle);
    t.field("startSize", &ParticleSystem::startSize);
    t.field("endSize", &ParticleSystem::endSize);
    t.field("startColor", &ParticleSystem::startColor);
    t.field("endColor", &ParticleSystem::endColor);
    t.field("gravityModifier", &ParticleSystem::gravityModifier);
    t.field("maxParticles", &ParticleSystem::maxParticles);
    t.method("Play", &ParticleSystem::Play);
    t.method("Stop", &ParticleSystem::Stop);
    t.method("Clear", &ParticleSystem::Clear);
    t.method("Emit", &ParticleSystem::Emit);
}

}  // namespace engine
