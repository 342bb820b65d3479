#include "engine/render/FieldObject.h"

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/ReflectionBuilder.h"

namespace engine {

void LoadObjectFields(const nlohmann::json& j, std::initializer_list<MemberLoader> members) {
    if (!j.is_object()) throw FieldError("expected an object, got " + detail::describe(j));
    for (const auto& [key, value] : j.items()) {
        const MemberLoader* loader = nullptr;
        for (const MemberLoader& m : members)
            if (m.first == key) loader = &m;
        if (!loader) {
            std::string known;
            for (const MemberLoader& m : members) known.append(known.empty() ? "" : ", ").append(m.first);
            throw FieldError("unknown member \"" + key + "\" (one of: " + known + ")");
        }
        try {
            loader->second(value);
        } catch (const FieldError& e) {
            throw FieldError(key + ": " + e.what());
        }
    }
}

}  // namespace engine
