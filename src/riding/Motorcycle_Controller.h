#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class AudioSource;
class ConfigurableJoint;
class HingeJoint;
class ParticleSystem;
class Rigidbody;
class Slider;
}  // namespace engine

namespace game {

// Drives the player's bike: forces and torques on every physics step, the
// rider's lean, engine sound, exhaust and flip counting every frame. The bike
// is a body, two forks and two wheels tied by joints in its prefab, with a
// ragdoll rider on top.
class Motorcycle_Controller final : public engine::Behaviour {
    ENGINE_COMPONENT(Motorcycle_Controller)
public:
    static engine::Static<engine::Ref<Motorcycle_Controller>> instance;
    static engine::Static<bool> crash;
    static engine::Static<bool> crashed;
    static engine::Static<bool> isControllable;
    static engine::Static<bool> isAccelerateTurorial;
    static engine::Static<bool> isBrakeTurorial;
    static engine::Static<bool> isLeftRightTurorial;
    static engine::Static<bool> isJumpTurorial;
    static engine::Static<int> score;

    bool forMobile = false;
    engine::Ref<engine::AudioSource> engineStart;
    bool isBoost = false;
    bool islowSpeed = false;
    bool isBoostRespawn = false;
    bool isBooster = false;
    engine::Ref<engine::ConfigurableJoint> frontForkJoint;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Rigidbody> frontFork;
    engine::Ref<engine::Rigidbody> rearFork;
    engine::Ref<engine::Rigidbody> frontWheel;
    engine::Ref<engine::Rigidbody> rearWheel;
    bool isStability = false;
    float speed = 88.0f;
    float groundedWeightFactor = 20.0f;
    float inAirRotationSpeed = 150.0f;
    float wheelieStrength = 15.0f;
    engine::Ref<engine::HingeJoint> leftHand;
    engine::Ref<engine::HingeJoint> rightHand;
    engine::Ref<engine::HingeJoint> leftFoot;
    engine::Ref<engine::HingeJoint> rightFoot;
    engine::Ref<engine::ConfigurableJoint> hips;
    engine::Vector3 leanBackwardTargetPosition;
    engine::Vector3 leanForwardTargetPosition;
    engine::Vector3 leanNormalTargetPosition;
    float leanSpeed = 2.0f;
    engine::Ref<engine::ParticleSystem> dirt;
    engine::Ref<engine::ParticleSystem> exhaust;
    std::vector<engine::Ref<engine::ParticleSystem>> exhaustIdle;
    engine::RaycastHit hit;
    bool onGround = false;
    bool inAir = false;
    engine::Ref<engine::AudioSource> audioSource;
    float pitch = 0.0f;
    bool flip = false;
    engine::Ref<engine::GameObject> frontFlip;
    engine::Ref<engine::GameObject> backFlip;
    bool accelerate = false;
    bool brake = false;
    bool left = false;
    bool right = false;
    bool autoLeft = false;
    bool autoStable = false;
    bool isAccelerometer = true;
    bool _is_rear_wheel_on_ground = false;
    bool _is_front_wheel_on_ground = false;
    float wheeeleeee = 0.0f;
    engine::Ref<engine::GameObject> fireObject;
    engine::Ref<engine::GameObject> explosion;
    bool accelerated = false;
    engine::Ref<engine::AudioSource> engineIdle;
    float speeXS = 0.0f;
    bool is_OverrideControlsLevel9 = false;
    bool is_OverrideControlPunch = false;

    // Body presets used by level objects.
    void NormalEverything();
    void MoveeeBikeeeOnBlock();
    void StopBikeeeOnBlock();
    void StopInChinesesHurdles();
    void StopInFinishLevel33();
    // Attitude assists.
    void stablePoint();
    void CallingStablePoint();
    void stablePoint222();
    void stablePointDis();
    // Taking the controls away for a moment.
    void FalseEveryButton();
    void Fffff();
    // Effects.
    void PlayEngineStart();
    void StopDrt();
    void StopDirt();
    void OnFailAndCompleteHideExaust();
    // Applies the saved control scheme ("control": 0 buttons, else tilt).
    void currentControl();
    // The backward push of a throttle opening, once a frame for about 0.16 s.
    engine::Routine call_again();
    bool check_front_wheel_hit();
    bool check_rear_wheel_hit();

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Start sequence.
    void PlaceProgressMarkers();
    // Physics step.
    void ApplyAttitudeAssists(float dt);
    void LevelInAir(float theta, float dt);
    void RegulateWheelie(float theta, float dt);
    void ApplyThrottle(float dt);
    void ApplyBrake();
    void LockBodyRotation();
    void ApplyLeanTorques(float dt);
    // Every frame.
    void MoveProgressBar();
    void ShowExhaust(bool running);
    void ReadControls();
    void LeanRider(float dt);
    void CountFlips();
    void ShowFlipPopup(engine::GameObject& shown, engine::GameObject& hidden);

    // The tilt scheme's sideways reading, and whether it leans the bike (past the dead zone).
    float Tilt() const;
    bool TiltLeans() const;
    float Pitch() const;
    void SetBodyRotationToward(float degreesAboutZ, float factor);

    engine::Ref<engine::GameObject> finishLine_;  // the object tagged "Complete"
};

}  // namespace game
