#include "engine/ui/UIEvent.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/LoadContext.h"

namespace engine {

namespace {

const char* KindName(MethodInfo::Arg kind) {
    switch (kind) {
        case MethodInfo::Arg::Bool: return "a bool";
        case MethodInfo::Arg::Int: return "an integer";
        case MethodInfo::Arg::Float: return "a number";
        case MethodInfo::Arg::String: return "a text";
        default: return "no argument";
    }
}

MethodArg ReadArg(const nlohmann::json& arg, MethodInfo::Arg kind, const std::string& method) {
    switch (kind) {
        case MethodInfo::Arg::Bool:
            if (arg.is_boolean()) return arg.get<bool>();
            break;
        case MethodInfo::Arg::Int:
            if (arg.is_number_integer()) return arg.get<int>();
            break;
        case MethodInfo::Arg::Float:
            if (arg.is_number()) return arg.get<float>();
            break;
        case MethodInfo::Arg::String:
            if (arg.is_string()) return arg.get<std::string>();
            break;
        case MethodInfo::Arg::None: throw FieldError(method + " takes no argument");
    }
    throw FieldError(fmt::format("{} takes {}, got {}", method, KindName(kind), detail::describe(arg)));
}

std::string RequiredText(const nlohmann::json& call, const char* key) {
    const auto it = call.find(key);
    if (it == call.end() || !it->is_string()) throw FieldError(fmt::format("\"{}\" must be a text", key));
    return it->get<std::string>();
}

Component* FindComponent(const GameObject& object, const TypeInfo& type) {
    for (const auto& c : object.components())
        if (c->typeInfo().isA(type)) return c.get();
    return nullptr;
}

void LoadCall(PersistentCall& out, const nlohmann::json& j, LoadContext& ctx,
              std::optional<MethodInfo::Arg> dynamicKind) {
    if (!j.is_object())
        throw FieldError("expected {\"target\", \"component\", \"method\", \"arg\"}, got " + detail::describe(j));
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "component" && key != "method" && key != "arg")
            throw FieldError("unknown key \"" + key + "\"");
    const std::string target = RequiredText(j, "target");
    const std::string component = RequiredText(j, "component");
    out.method = RequiredText(j, "method");
    out.component = TypeRegistry::Find(component);
    if (!out.component) throw FieldError("unknown component type \"" + component + "\"");
    const MethodInfo* method = out.component->findMethod(out.method);
    if (!method) throw FieldError(fmt::format("{} has no method \"{}\"", component, out.method));
    const std::string name = component + "." + out.method;
    if (j.contains("arg"))
        out.arg = ReadArg(j["arg"], method->arg, name);
    else if (method->arg != MethodInfo::Arg::None && method->arg != dynamicKind)
        throw FieldError(fmt::format("{} takes {}: give it as \"arg\"", name, KindName(method->arg)));

    const TypeInfo* type = out.component;
    ctx.DeferReference(target, [&out, type](GameObject* found) {
        if (!FindComponent(*found, *type)) throw FieldError("object has no " + type->name + " component");
        out.target = found;
    });
}

}  // namespace

namespace detail {

void LoadPersistentCalls(std::vector<PersistentCall>& out, const nlohmann::json& j, LoadContext& ctx,
                         std::optional<MethodInfo::Arg> dynamicKind) {
    if (!j.is_array()) throw FieldError("expected a list of calls, got " + describe(j));
    // Deferred targets keep addresses of the elements: size the list once.
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            LoadCall(out[i], j[i], ctx, dynamicKind);
        } catch (const FieldError& e) {
            throw FieldError("call " + std::to_string(i) + ": " + e.what());
        }
    }
}

void CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                         const CopyContext& cc) {
    to = from;
    for (PersistentCall& call : to) call.target = cc.map(call.target.get());
}

void InvokePersistentCall(const PersistentCall& call, const MethodArg& eventValue) {
    const GameObject* target = call.target.get();
    Component* component = target && call.component ? FindComponent(*target, *call.component) : nullptr;
    if (!component) {
        spdlog::error("event call {}: its target is gone", call.method);
        return;
    }
    const MethodArg& arg = std::holds_alternative<std::monostate>(call.arg) ? eventValue : call.arg;
    Lifecycle::Call(*component, call.method, [&] { CallMethod(*component, call.method, arg); });
}

void ReportListenerFailure(const char* what) { spdlog::error("event listener failed: {}", what); }

}  // namespace detail

}  // namespace engine
