#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "engine/core/ReflectionBuilder.h"

namespace engine {

// Value structs written as objects of their fields: {"spring": 900, "damper": 20}.
// Fields left out keep their defaults.
template <class S>
struct RecordFields;

template <class S>
concept ContentRecord = requires {
    RecordFields<S>::list();
};

template <ContentRecord S>
struct FieldTraits<S, void> {
    static void load(S& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_object()) throw FieldError("expected an object of fields, got " + detail::describe(j));
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            std::apply([&](const auto&... field) { (loadField(out, field, it.key(), it.value(), ctx, known), ...); },
                       RecordFields<S>::list());
            if (!known) throw FieldError("unknown field \"" + it.key() + "\" (one of: " + names() + ")");
        }
    }
    static void copy(const S& from, S& to, const CopyContext&) { to = from; }

private:
    template <class Field>
    static void loadField(S& out, const Field& field, const std::string& key, const nlohmann::json& value,
                          LoadContext& ctx, bool& known) {
        if (known || key != field.first) return;
        known = true;
        try {
            FieldTraits<std::remove_reference_t<decltype(out.*field.second)>>::load(out.*field.second, value, ctx);
        } catch (const FieldError& e) {
            throw FieldError(key + ": " + e.what());
        }
    }
    static std::string names() {
        std::string out;
        std::apply([&](const auto&... field) { ((out += (out.empty() ? "" : ", ") + std::string(field.first)), ...); },
                   RecordFields<S>::list());
        return out;
    }
};

}  // namespace engine
