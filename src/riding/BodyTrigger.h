#pragma once

#include <string>
#include <vector>

#include "cameras/BlendZoom.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"

namespace engine {
class Animator;
}

namespace game {

// The rider's trigger volume, one per bike: reaches the finish, applies the
// effects of the tagged zones the rider passes, and ends the run when the
// rider's body touches anything that is not a known zone, plain ground
// included. Its object sits on a body of the rider; the bike's root carries
// the controller.
class BodyTrigger final : public engine::Behaviour {
    ENGINE_COMPONENT(BodyTrigger)
public:
    static engine::Static<bool> finish;  // the rider has reached the finish in this run
    static engine::Static<engine::Ref<BodyTrigger>> ins;

    engine::Ref<engine::Animator> MainCameraaLayers;  // the camera rig's animator; layer 1 zooms
    engine::Material tubeOpeque;                      // the look of the tube the rider is in
    engine::Ref<engine::GameObject> FireWork;
    std::vector<engine::Ref<engine::GameObject>> bikes;      // intact visuals
    std::vector<engine::Ref<engine::GameObject>> deadBikes;  // the wreck that replaces them
    engine::Ref<engine::GameObject> fire;
    std::vector<engine::Ref<engine::GameObject>> nos;
    engine::Ref<engine::GameObject> airParticles;
    engine::Ref<engine::GameObject> mainCamera;  // the rig the auto-drive zone moves; unset: the level's rig
    engine::Ref<engine::GameObject> lifter;
    float a = 0.0f;  // zoom blend

    // Whether the rider passes a zone of this tag unharmed (any other tag ends the run).
    static bool IsHarmlessZone(const std::string& tag);

    void Level8DownTraining();
    void NormilizeWait();
    void stopsss();
    void Fail();
    // 4 s after the finish: the completion.
    void complete();
    // Animator zoom steps, each scheduling itself every 0.01 s until it reaches its end.
    void ZoomIn();
    void ZoomInMed();
    void ZoomInBig();
    void ZoomOut();
    void ZoomOutMed();
    void ZoomOutBig();

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    using ZoneEffect = void (BodyTrigger::*)(engine::GameObject& zone);
    static ZoneEffect EntryEffect(const std::string& tag);

    // Entry effects, by tag.
    void Finish(engine::GameObject& zone);
    void EnableAnimatorZone(engine::GameObject& zone);
    void EnableAnimatorAndSeeSaw(engine::GameObject& zone);
    void AutoStable(engine::GameObject& zone);
    void DontFail(engine::GameObject& zone);
    void ExplodeTnt(engine::GameObject& zone);
    void AutoDrive(engine::GameObject& zone);
    void LaunchFromLifter(engine::GameObject& zone);
    void EnterHurdle(engine::GameObject& zone);
    void EnterTube(engine::GameObject& zone);
    void Tutorial(engine::GameObject& zone);
    void StartSpinners(engine::GameObject& zone);
    void DropSpinner(engine::GameObject& zone);
    void StartFirstSpinner(engine::GameObject& zone);
    void EnableFirstChildAnimator(engine::GameObject& zone);
    void ReleaseFirstChild(engine::GameObject& zone);
    void EnableOwnAnimator(engine::GameObject& zone);
    void EnableGrandparentAnimator(engine::GameObject& zone);
    void ZoomInZone(engine::GameObject& zone);
    void RollingDrum(engine::GameObject& zone);
    void LowGravity(engine::GameObject& zone);
    void ApproachHurdle(engine::GameObject& zone);
    void Stones(engine::GameObject& zone);
    void SlowDown(engine::GameObject& zone);
    void Harmless(engine::GameObject& zone);
    void Crash(engine::GameObject& zone);

    // While inside and on leaving.
    void Push(engine::Vector3 velocityChange);
    void SpeedBoost(const engine::GameObject& zone);
    void ShowBoostEffects(bool shown);

    // The animator zoom of a "cam" zone (cameras/BlendZoom).
    void ZoomOutZone(engine::GameObject& zone);
    void Zoom(BlendZoom zoom);
};

}  // namespace game
