#pragma once

// Declaring component classes to the engine:
//
//   class Spinner : public engine::Behaviour {
//       ENGINE_COMPONENT(Spinner)
//   public:
//       float speed = 90;
//       void Reverse();
//   };
//
//   ENGINE_REGISTER_COMPONENT(Spinner, engine::Behaviour) {
//       t.field("speed", &Spinner::speed);
//       t.method("Reverse", &Spinner::Reverse);
//   }

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace engine {

// Names of an enum's values for content files:
//   template <> struct EnumNames<Mode> { static constexpr std::array values{
//       std::pair{"Walk", Mode::Walk}, std::pair{"Run", Mode::Run}}; };
template <class E>
struct EnumNames;

template <class T, class = void>
struct FieldTraits;

namespace detail {
std::string describe(const nlohmann::json& value);
float jsonFloat(const nlohmann::json& value);
std::vector<float> jsonFloats(const nlohmann::json& value, size_t minCount, size_t maxCount);
Color jsonColor(const nlohmann::json& value);
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static void load(bool& out, const nlohmann::json& j, LoadContext&) {
        if (!j.is_boolean()) throw FieldError("expected true or false, got " + detail::describe(j));
        out = j.get<bool>();
    }
    static void copy(const bool& from, bool& to, const CopyContext&) { to = from; }
};

template <>
struct FieldTraits<int> {
    static void load(int& out, const nlohmann::json& j, LoadContext&) {
        if (!j.is_number_integer()) throw FieldError("expected an integer, got " + detail::describe(j));
        const auto v = j.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw FieldError("integer " + std::to_string(v) + " is out of range");
        out = static_cast<int>(v);
    }
    static void copy(const int& from, int& to, const CopyContext&) { to = from; }
};

template <>
struct FieldTraits<float> {
    static void load(float& out, const nlohmann::json& j, LoadContext&) { out = detail::jsonFloat(j); }
    static void copy(const float& from, float& to, const CopyContext&) { to = from; }
};

template <>
struct FieldTraits<std::string> {
    static void load(std::string& out, const nlohmann::json& j, LoadContext&) {
        if (!j.is_string()) throw FieldError("expected a text, got " + detail::describe(j));
        out = j.get<std::string>();
    }
    static void copy(const std::string& from, std::string& to, const CopyContext&) { to = from; }
};

template <>
struct FieldTraits<Vector2> {
    static void load(Vector2& out, const nlohmann::json& j, LoadContext&) {
        auto v = detail::jsonFloats(j, 2, 2);
        out = {v[0], v[1]};
    }
    static void copy(const Vector2& from, Vector2& to, const CopyContext&) { to = from; }
};

template <>
struct FieldTraits<Vector3> {
    static void load(Vector3& out, const nlohmann::json& j, LoadContext&) {
        auto v = detail::jsonFloats(j, 3, 3);
        out = {v[0], v[1], v[2]};
    }
    static void copy(const Vector3& from, Vector3& to, const CopyContext&) { to = from; }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quaternion> {
    static void load(Quaternion& out, const nlohmann::json& j, LoadContext&) {
        auto v = detail::jsonFloats(j, 3, 3);
        out = Quaternion::Euler(v[0], v[1], v[2]);
    }
    static void copy(const Quaternion& from, Quaternion& to, const CopyContext&) { to = from; }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
template <>
struct FieldTraits<Color> {
    static void load(Color& out, const nlohmann::json& j, LoadContext&) { out = detail::jsonColor(j); }
    static void copy(const Color& from, Color& to, const CopyContext&) { to = from; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void load(E& out, const nlohmann::json& j, LoadContext&) {
        if (j.is_string()) {
            const auto& text = j.get_ref<const std::string&>();
            for (const auto& [name, value] : EnumNames<E>::values)
                if (text == name) {
                    out = value;
                    return;
                }
            std::string known;
            for (const auto& [name, value] : EnumNames<E>::values)
                known += (known.empty() ? "" : ", ") + std::string(name);
            throw FieldError("unknown value \"" + text + "\" (one of: " + known + ")");
        }
        if (j.is_number_integer()) {
            for (const auto& [name, value] : EnumNames<E>::values)
                if (static_cast<long long>(value) == j.get<long long>()) {
                    out = value;
                    return;
                }
        }
        throw FieldError("expected the name of a value, got " + detail::describe(j));
    }
    static void copy(const E& from, E& to, const CopyContext&) { to = from; }
};

// References are paths of object names from the root of the file being loaded,
// "Canvas/Panel/Close"; null leaves the reference empty.
template <>
struct FieldTraits<Ref<GameObject>> {
    static void load(Ref<GameObject>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) throw FieldError("expected an object path, got " + detail::describe(j));
        ctx.DeferReference(j.get<std::string>(), [&out](GameObject* found) { out = found; });
    }
    static void copy(const Ref<GameObject>& from, Ref<GameObject>& to, const CopyContext& cc) {
        to = cc.map(from.get());
    }
};

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void load(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) throw FieldError("expected an object path, got " + detail::describe(j));
        ctx.DeferReference(j.get<std::string>(), [&out](GameObject* found) {
            T* component = found->GetComponent<T>();
            if (!component) throw FieldError("object has no " + T::StaticType().name + " component");
            out = component;
        });
    }
    static void copy(const Ref<T>& from, Ref<T>& to, const CopyContext& cc) {
        to = static_cast<T*>(cc.map(static_cast<Component*>(from.get())));
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void load(std::vector<T>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) throw FieldError("expected a list, got " + detail::describe(j));
        // Deferred references keep addresses of the elements: size the list once.
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldTraits<T>::load(out[i], j[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const CopyContext& cc) {
        to.clear();
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldTraits<T>::copy(from[i], to[i], cc);
    }
};

namespace detail {
template <class T>
bool unwired(const Ref<T>& reference) {
    return !reference;
}
template <class T>
bool unwired(const std::vector<Ref<T>>& references) {
    return references.empty() || std::any_of(references.begin(), references.end(), [](const Ref<T>& r) { return !r; });
}
}  // namespace detail

// The range content may give a number, or each coordinate of a vector.
struct Bounds {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

namespace detail {
void checkBounds(double value, const Bounds& bounds);
inline void checkBounds(const Vector3& value, const Bounds& bounds) {
    for (const float coordinate : {value.x, value.y, value.z}) checkBounds(coordinate, bounds);
}
}  // namespace detail

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class Owner, class F>
    TypeBuilder& field(std::string name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>);
        FieldInfo f;
        f.name = std::move(name);
        f.load = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            FieldTraits<F>::load(static_cast<C&>(c).*member, j, ctx);
        };
        f.copy = [member](const Component& from, Component& to, const CopyContext& cc) {
            FieldTraits<F>::copy(static_cast<const C&>(from).*member, static_cast<C&>(to).*member, cc);
        };
        replace(info_.fields, std::move(f));
        return *this;
    }

    // A number or vector field whose values must lie within `bounds` (a size that may not be
    // negative, a number with a fixed range); others are load errors.
    template <class Owner, class F>
    TypeBuilder& field(std::string name, F Owner::*member, Bounds bounds) {
        field(name, member);
        declared(name).load = [member, bounds](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            F& value = static_cast<C&>(c).*member;
            FieldTraits<F>::load(value, j, ctx);
            detail::checkBounds(value, bounds);
        };
        return *this;
    }

    // A rule between fields, checked when the component is built from content: `check` throws
    // FieldsDisagree naming the field at fault.
    TypeBuilder& check(std::function<void(const C&)> check) {
        info_.checks.push_back([check = std::move(check)](const Component& c) { check(static_cast<const C&>(c)); });
        return *this;
    }

    // A reference (or a list of them) the component cannot work without; the
    // scene checks report it when it is unset or gone once the scene is awake.
    template <class Owner, class F>
    TypeBuilder& required(std::string name, F Owner::*member) {
        field(name, member);
        declared(name).missing = [member](const Component& c) {
            return detail::unwired(static_cast<const C&>(c).*member);
        };
        return *this;
    }

    template <class Owner>
    TypeBuilder& method(std::string name, void (Owner::*fn)()) {
        return add(std::move(name), MethodInfo::Arg::None,
                   [fn](Component& c, const MethodArg&) { (static_cast<C&>(c).*fn)(); });
    }
    template <class Owner>
    TypeBuilder& method(std::string name, void (Owner::*fn)(bool)) {
        return add(std::move(name), MethodInfo::Arg::Bool,
                   [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(std::get<bool>(a)); });
    }
    template <class Owner>
    TypeBuilder& method(std::string name, void (Owner::*fn)(int)) {
        return add(std::move(name), MethodInfo::Arg::Int,
                   [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(std::get<int>(a)); });
    }
    template <class Owner>
    TypeBuilder& method(std::string name, void (Owner::*fn)(float)) {
        return add(std::move(name), MethodInfo::Arg::Float,
                   [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(std::get<float>(a)); });
    }
    template <class Owner, class S>
    TypeBuilder& method(std::string name, void (Owner::*fn)(S)) requires std::is_convertible_v<const std::string&, S> {
        return add(std::move(name), MethodInfo::Arg::String,
                   [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(std::get<std::string>(a)); });
    }

    static TypeInfo Build(std::string name, const TypeInfo* base, void (*reflect)(TypeBuilder&)) {
        TypeInfo info;
        info.name = std::move(name);
        info.base = base;
        if (base) {
            info.fields = base->fields;
            info.methods = base->methods;
            info.checks = base->checks;
        }
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            info.create = [] { return std::unique_ptr<Component>(new C()); };
        TypeBuilder builder(info);
        if (reflect) reflect(builder);
        return info;
    }

private:
    // The field just declared under that name.
    FieldInfo& declared(const std::string& name) {
        return *std::find_if(info_.fields.begin(), info_.fields.end(),
                             [&](const FieldInfo& f) { return f.name == name; });
    }
    template <class Item>
    static void replace(std::vector<Item>& items, Item item) {
        for (auto& existing : items)
            if (existing.name == item.name) {
                existing = std::move(item);
                return;
            }
        items.push_back(std::move(item));
    }
    TypeBuilder& add(std::string name, MethodInfo::Arg arg, std::function<void(Component&, const MethodArg&)> call) {
        replace(info_.methods, MethodInfo{std::move(name), arg, std::move(call)});
        return *this;
    }

    TypeInfo& info_;
};

}  // namespace engine

// In one .cpp: registers the type and opens the body that declares its fields
// and methods through `t`.
#define ENGINE_REGISTER_COMPONENT(Type, Base) ENGINE_REGISTER_COMPONENT_AS(Type, Base, #Type)

// The same, for a class whose name in content differs from its C++ name
// (engine::UIImage is "Image" in scenes).
#define ENGINE_REGISTER_COMPONENT_AS(Type, Base, ContentName) \
    static void Type##_reflect(::engine::TypeBuilder<Type>& t); \
    const ::engine::TypeInfo& Type::StaticType() { \
        static const ::engine::TypeInfo info = \
            ::engine::TypeBuilder<Type>::Build(ContentName, &Base::StaticType(), &Type##_reflect); \
        return info; \
    } \
    [[maybe_unused]] static const bool Type##_registered = ::engine::TypeRegistry::Add(Type::StaticType()); \
    static void Type##_reflect([[maybe_unused]] ::engine::TypeBuilder<Type>& t)
