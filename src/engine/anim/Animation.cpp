#include "engine/anim/Animation.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animation, Behaviour) {
    t.field("clip", &Animation::clip);
    t.field("playAutomatically", &Animation::playAutomatically);
    t.field("wrapMode", &Animation::wrapMode);
    t.method("Play", &Animation::Play);
    t.method("Stop", &Animation::Stop);
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::Play() {
    if (!clip) {
        spdlog::warn("Animation on '{}' has no clip to play", ObjectPath(*gameObject()));
        return;
    }
    if (bound_ != clip) {
        bound_ = clip;
        PropertyTable table;
        slots_ = clip->SlotsIn(table);
        properties_.Bind(*gameObject(), table, "Animation on '" + ObjectPath(*gameObject()) + "'");
    }
    time_ = 0;
    playing_ = true;
}

void Animation::Stop() { playing_ = false; }

bool Animation::Loops() const { return wrapMode == WrapMode::Loop || (wrapMode == WrapMode::Default && bound_->loop); }

float Animation::ClipTime() const {
    if (wrapMode != WrapMode::PingPong || bound_->length <= 0) return bound_->ClipTime(time_, Loops());
    const float t = std::fmod(time_, 2 * bound_->length);
    return t > bound_->length ? 2 * bound_->length - t : t;
}

void Animation::Update() {
    if (!playing_ || !bound_) return;
    const float from = time_;
    time_ += Time::deltaTime();
    if (time_ <= from) return;
    Pose pose(properties_.size());
    bound_->Sample(ClipTime(), slots_, pose);
    properties_.Apply(pose);
    const bool ends = !Loops() && wrapMode != WrapMode::PingPong && wrapMode != WrapMode::ClampForever;
    if (ends && time_ >= bound_->length) playing_ = false;
    // Ping-pong plays its events on the way out only.
    if (wrapMode == WrapMode::PingPong) return;
    std::vector<const AnimationEvent*> events;
    bound_->EventsBetween(from, time_, Loops(), events);
    const auto keepAlive = bound_;
    for (const AnimationEvent* e : events)
        SendAnimationEvent(*gameObject(), *e, "Animation on '" + ObjectPath(*gameObject()) + "'");
}

}  // namespace engine
