#include "engine/anim/AnimationEvents.h"

#include <vector>

#include <spdlog/spdlog.h>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

namespace {
// Content writes 2 for a method that takes 2.0, and the like.
MethodArg Fit(const MethodArg& arg, MethodInfo::Arg wanted) {
    if (wanted == MethodInfo::Arg::Float)
        if (const int* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    return arg;
}
}  // namespace

void SendAnimationEvent(GameObject& object, const AnimationEvent& event, const std::string& owner) {
    // Handlers may add or remove components: walk a snapshot.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object.components())
        if (c->typeInfo().findMethod(event.method)) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        spdlog::error("{}: no component on '{}' has the method \"{}\" of an animation event", owner, ObjectPath(object),
                      event.method);
        return;
    }
    for (const auto& receiver : receivers) {
        Component* c = receiver.get();
        if (!c) continue;
        const MethodArg arg = Fit(event.arg, c->typeInfo().findMethod(event.method)->arg);
        Lifecycle::Call(*c, event.method, [&] { CallMethod(*c, event.method, arg); });
    }
}

}  // namespace engine
