#include "engine/core/Behaviour.h"

#include "engine/core/Application.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ReflectionBuilder.h"

#include <spdlog/spdlog.h>

namespace engine {

ENGINE_REGISTER_COMPONENT(Behaviour, Component) {
    // Scenes may switch any behaviour on or off through its "enabled" switch.
    t.method("SetEnabled", &Behaviour::SetEnabled);
}

Behaviour::~Behaviour() {
    if (Application::exists()) {
        Application::current().scheduler().DropOwner(*this);
        Application::current().behaviours().Remove(*this);
    }
}

void Behaviour::Invoke(std::string_view method, float seconds) {
    if (!gameObject()->activeInHierarchy()) {
        spdlog::warn("Invoke of {} not scheduled: '{}' is inactive", method, ObjectPath(*gameObject()));
        return;
    }
    Application::current().scheduler().Invoke(*this, std::string(method), seconds, -1.0);
}

void Behaviour::InvokeRepeating(std::string_view method, float seconds, float repeatRate) {
    Application::current().scheduler().Invoke(*this, std::string(method), seconds, repeatRate);
}

void Behaviour::CancelInvoke(std::string_view method) {
    Application::current().scheduler().CancelInvoke(*this, method);
}

void Behaviour::CancelInvoke() { Application::current().scheduler().CancelInvokes(*this); }

bool Behaviour::IsInvoking(std::string_view method) const {
    return Application::current().scheduler().IsInvoking(*this, method);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject()->activeInHierarchy()) {
        // Routines belong to active objects; one started on an inactive object would never run.
        spdlog::warn("routine not started: '{}' is inactive", ObjectPath(*gameObject()));
        return {};
    }
    return Application::current().scheduler().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    Application::current().scheduler().Stop(*this, handle.id());
}

void Behaviour::StopAllCoroutines() { Application::current().scheduler().StopRoutines(*this); }

}  // namespace engine
