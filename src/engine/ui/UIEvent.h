#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/ReflectionBuilder.h"

namespace engine {

// One call written in content:
//   {"target": "/Canvas/Panel", "component": "GameManager", "method": "Buttonsargs", "arg": "Retry"}
// The component and method are checked when the content loads; "arg" (a bool,
// int, float or text, as the method takes) is optional for methods without one
// and for events that pass their own value (a slider's, a toggle's).
struct PersistentCall {
    Ref<GameObject> target;
    const TypeInfo* component = nullptr;
    std::string method;
    MethodArg arg;  // empty: none written
};

namespace detail {
template <class T>
constexpr MethodInfo::Arg ArgKindOf() {
    if constexpr (std::is_same_v<T, bool>) return MethodInfo::Arg::Bool;
    if constexpr (std::is_same_v<T, int>) return MethodInfo::Arg::Int;
    if constexpr (std::is_same_v<T, float>) return MethodInfo::Arg::Float;
    if constexpr (std::is_same_v<T, std::string>) return MethodInfo::Arg::String;
}
// `dynamicKind`: the kind of the value the event passes, if any.
void LoadPersistentCalls(std::vector<PersistentCall>& out, const nlohmann::json& j, LoadContext& ctx,
                         std::optional<MethodInfo::Arg> dynamicKind);
void CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                         const CopyContext& cc);
void InvokePersistentCall(const PersistentCall& call, const MethodArg& eventValue);
void ReportListenerFailure(const char* what);
}  // namespace detail

// An event of a UI element: the calls content wrote, then the listeners code
// added, in that order. A failing call is logged and the others still run.
// Args is empty, or one of bool, int, float, std::string.
template <class... Args>
class UIEvent {
    static_assert(sizeof...(Args) <= 1, "an event passes at most one value");

public:
    using Listener = std::function<void(Args...)>;

    std::vector<PersistentCall> calls;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const {
        const MethodArg value{args...};
        for (const PersistentCall& call : calls) detail::InvokePersistentCall(call, value);
        // A listener may add or remove listeners; this call runs the ones present now.
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) {
            try {
                listener(args...);
            } catch (const std::exception& e) {
                detail::ReportListenerFailure(e.what());
            }
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

template <class... Args>
struct FieldTraits<UIEvent<Args...>> {
    static void load(UIEvent<Args...>& out, const nlohmann::json& j, LoadContext& ctx) {
        std::optional<MethodInfo::Arg> kind;
        if constexpr (sizeof...(Args) == 1) kind = detail::ArgKindOf<Args...>();
        detail::LoadPersistentCalls(out.calls, j, ctx, kind);
    }
    static void copy(const UIEvent<Args...>& from, UIEvent<Args...>& to, const CopyContext& cc) {
        detail::CopyPersistentCalls(from.calls, to.calls, cc);
    }
};

}  // namespace engine
