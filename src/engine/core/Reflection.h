#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class GameObject;
class LoadContext;
class CopyContext;

// A field value in content was not what the field accepts.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A component's fields that disagree with each other, found once all of them are loaded.
struct FieldsDisagree : FieldError {
    FieldsDisagree(std::string fieldName, const std::string& message)
        : FieldError(message), field(std::move(fieldName)) {}
    std::string field;
};

using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
    std::function<void(const Component& from, Component& to, const CopyContext&)> copy;
    // Only for references the component cannot work without: true while one is unset or gone.
    std::function<bool(const Component&)> missing;
};

struct MethodInfo {
    enum class Arg { None, Bool, Int, Float, String };
    std::string name;
    Arg arg = Arg::None;
    std::function<void(Component&, const MethodArg&)> call;
};

// Everything the engine knows about a component class: how to make one, which
// fields content may set and which methods scenes may call by name.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::vector<FieldInfo> fields;                       // including inherited ones
    std::vector<MethodInfo> methods;                     // including inherited ones
    // Run on a component built from content once its fields are loaded; they throw FieldsDisagree.
    std::vector<std::function<void(const Component&)>> checks;  // including inherited ones

    const FieldInfo* findField(std::string_view field) const;
    const MethodInfo* findMethod(std::string_view method) const;
    bool isA(const TypeInfo& other) const;
};

class TypeRegistry {
public:
    static bool Add(const TypeInfo& type);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

// The names of the required references of the component that are unset or gone.
std::vector<std::string> MissingReferences(const Component& component);

// Calls a registered method by name; the argument must match its declared kind.
// Returns false (and logs) when the component has no such method.
bool CallMethod(Component& target, std::string_view method, const MethodArg& arg = {});

}  // namespace engine
