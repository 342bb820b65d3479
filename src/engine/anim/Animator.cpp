#include "engine/anim/Animator.h"

#include <spdlog/spdlog.h>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/StateExitHook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator, Behaviour) {
    t.field("runtimeAnimatorController", &Animator::runtimeAnimatorController);
    t.field("speed", &Animator::speed);
    t.field("unscaledTime", &Animator::unscaledTime);
    t.method("SetTrigger", &Animator::SetTrigger);
    t.method("ResetTrigger", &Animator::ResetTrigger);
    t.method("Play", &Animator::Play);
}

std::string Animator::Describe() const { return "Animator on '" + ObjectPath(*gameObject()) + "'"; }

void Animator::Bind() {
    if (bound_ == runtimeAnimatorController) return;
    bound_ = runtimeAnimatorController;
    if (bound_) properties_.Bind(*gameObject(), bound_->properties, Describe());
    Restart();
}

void Animator::Restart() {
    parameters_.Reset(bound_.get(), Describe());
    layers_.clear();
    if (!bound_) return;
    layers_.resize(bound_->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) layers_[i].Reset(bound_->layers[i]);
}

void Animator::Awake() { Bind(); }

// An object switched off and on again starts its animation over, as a panel
// that reappears plays its entrance again; a disabled component just freezes.
void Animator::OnEnable() {
    Bind();
    if (restartOnEnable_) Restart();
    restartOnEnable_ = false;
}

void Animator::OnDisable() { restartOnEnable_ = !gameObject()->activeInHierarchy(); }

void Animator::Update() {
    Bind();
    if (!bound_) return;
    const float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    if (dt <= 0) return;
    PlaybackNotices notices;
    Pose pose(properties_.size()), layerPose;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& layer = bound_->layers[i];
        layers_[i].Advance(layer, dt, parameters_, notices);
        layers_[i].Sample(layer, parameters_, properties_.rest(), layerPose);
        OverlayPose(layerPose, i == 0 ? 1.0f : Mathf::Clamp01(layers_[i].weight), properties_.rest(), pose);
    }
    properties_.Apply(pose);
    Deliver(notices);
}

void Animator::Deliver(const PlaybackNotices& notices) {
    const auto keepAlive = bound_;  // a handler may replace the controller
    for (const AnimationEvent* event : notices.events) SendAnimationEvent(*gameObject(), *event, Describe());
    for (const auto& state : notices.exitedStates) ExitState(state);
}

void Animator::ExitState(const std::string& state) {
    std::erase_if(hooks_, [](const Hook& h) { return !h.owner; });
    const std::vector<Hook> hooks = hooks_;  // callbacks may add or remove hooks
    for (const auto& hook : hooks)
        if (hook.owner && (hook.state.empty() || hook.state == state))
            Lifecycle::Call(*hook.owner, "OnStateExit", [&] { hook.callback(state); });
    std::vector<Ref<StateExitHook>> behaviours;
    for (StateExitHook* b : GetComponents<StateExitHook>()) behaviours.emplace_back(b);
    for (const auto& b : behaviours)
        if (b && b->isActiveAndEnabled() && (b->state.empty() || b->state == state))
            Lifecycle::Call(*b, "OnStateExit", [&] { b->OnStateExit(*this, state); });
}

LayerPlayback* Animator::Layer(int layer) {
    Bind();
    if (layer >= 0 && static_cast<size_t>(layer) < layers_.size()) return &layers_[static_cast<size_t>(layer)];
    spdlog::warn("{} has no layer {}", Describe(), layer);
    return nullptr;
}

void Animator::SetTrigger(const std::string& name) {
    Bind();
    parameters_.SetTrigger(name);
}
void Animator::ResetTrigger(const std::string& name) {
    Bind();
    parameters_.ResetTrigger(name);
}
void Animator::SetBool(const std::string& name, bool value) {
    Bind();
    parameters_.SetBool(name, value);
}
bool Animator::GetBool(const std::string& name) {
    Bind();
    return parameters_.GetBool(name);
}
void Animator::SetFloat(const std::string& name, float value) {
    Bind();
    parameters_.SetFloat(name, value);
}
float Animator::GetFloat(const std::string& name) {
    Bind();
    return parameters_.GetFloat(name);
}
void Animator::SetInteger(const std::string& name, int value) {
    Bind();
    parameters_.SetInteger(name, value);
}
int Animator::GetInteger(const std::string& name) {
    Bind();
    return parameters_.GetInteger(name);
}

int Animator::layerCount() {
    Bind();
    return static_cast<int>(layers_.size());
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayback* l = Layer(layer)) l->weight = weight;
}

float Animator::GetLayerWeight(int layer) {
    const LayerPlayback* l = Layer(layer);
    return l ? l->weight : 0.0f;
}

void Animator::Play(const std::string& stateName) {
    Bind();
    for (size_t i = 0; bound_ && i < layers_.size(); ++i)
        if (const int state = bound_->layers[i].FindState(stateName); state >= 0) {
            PlaybackNotices notices;
            layers_[i].Play(bound_->layers[i], state, notices);
            Deliver(notices);
            return;
        }
    spdlog::warn("{} has no state \"{}\" to play", Describe(), stateName);
}

std::string Animator::currentState(int layer) {
    const LayerPlayback* l = Layer(layer);
    return l ? bound_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l->state())].name : "";
}

bool Animator::IsInTransition(int layer) {
    const LayerPlayback* l = Layer(layer);
    return l && l->inTransition();
}

float Animator::normalizedTime(int layer) {
    const LayerPlayback* l = Layer(layer);
    return l ? l->normalizedTime(bound_->layers[static_cast<size_t>(layer)], parameters_) : 0.0f;
}

void Animator::AddStateExitHook(Component& owner, std::string state, StateExitCallback callback) {
    hooks_.push_back({Ref<Component>(&owner), std::move(state), std::move(callback)});
}

void Animator::RemoveStateExitHooks(const Component& owner) {
    std::erase_if(hooks_, [&](const Hook& h) { return !h.owner || h.owner.get() == &owner; });
}

}  // namespace engine
