#pragma once

#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;  // world
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
};

// Emits particles from its object into the world, up a cone around the
// object's up axis; drawn as round billboards facing the camera. Runs on
// game time, so a time scale of 0 freezes it.
class ParticleSystem : public Behaviour {
    ENGINE_COMPONENT(ParticleSystem)
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;       // seconds of emission per cycle
    float emissionRate = 10.0f;  // particles per second, scaled by the quality level
    float startLifetime = 2.0f;
    float startSpeed = 3.0f;
    float spreadAngle = 25.0f;  // half-angle of the emission cone, degrees
    float startSize = 0.3f;
    float endSize = 0.3f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float gravityModifier = 0.0f;  // share of the standard gravity (9.81 down)
    int maxParticles = 500;

    void Play();
    // Ends emission; living particles fly out their lifetime.
    void Stop();
    void Clear();
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float SizeAt(const Particle& p) const;
    Color ColorAt(const Particle& p) const;
    // Advances by dt seconds; the engine calls it every frame.
    void Simulate(float dt);

    static const std::vector<ParticleSystem*>& enabledSystems();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;
    std::mt19937 random_{12345u};
};

}  // namespace engine
