#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/LayerPlayback.h"
#include "engine/anim/Pose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {

// Plays a controller (content/animations/*.json) on its object and the
// children the controller's tracks name. Every frame, after its own Update,
// the states' poses are written to those objects, events call methods by name
// and state-exit hooks run. Disabling the component freezes the pose; it
// runs on game time (held at time scale 0) unless `unscaledTime` is set.
class Animator final : public Behaviour {
    ENGINE_COMPONENT(Animator)
public:
    // May be replaced at any time; the animator then starts the new one from its defaults.
    std::shared_ptr<const AnimatorController> runtimeAnimatorController;
    float speed = 1;
    bool unscaledTime = false;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name);

    int layerCount();
    // Layers above the first lay their pose over the ones below by this weight (0..1).
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer);

    // Starts `stateName` from its beginning, in the first layer that has it.
    void Play(const std::string& stateName);
    // The current state's name ("" without a controller) and whether a cross-fade runs.
    std::string currentState(int layer = 0);
    bool IsInTransition(int layer = 0);
    float normalizedTime(int layer = 0);

    // `callback` runs whenever a state named `state` ("" for any) is left, until
    // `owner` is destroyed or removes its hooks.
    using StateExitCallback = std::function<void(const std::string& state)>;
    void AddStateExitHook(Component& owner, std::string state, StateExitCallback callback);
    void RemoveStateExitHooks(const Component& owner);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Hook {
        Ref<Component> owner;
        std::string state;
        StateExitCallback callback;
    };

    // Follows a replaced controller before anything reads the parameters or states.
    void Bind();
    void Restart();
    LayerPlayback* Layer(int layer);
    void Deliver(const PlaybackNotices& notices);
    void ExitState(const std::string& state);
    std::string Describe() const;

    std::shared_ptr<const AnimatorController> bound_;
    AnimatorParameters parameters_;
    std::vector<LayerPlayback> layers_;
    BoundProperties properties_;
    std::vector<Hook> hooks_;
    bool restartOnEnable_ = false;
};

}  // namespace engine
