#pragma once

// All a component's header needs to declare the class; its fields and methods are declared in its
// .cpp with ENGINE_REGISTER_COMPONENT (engine/core/ReflectionBuilder.h), so headers stay light.

namespace engine {
struct TypeInfo;
}

// Inside the class body: declares the type's reflection entry points.
#define ENGINE_COMPONENT(Type) \
public: \
    static const ::engine::TypeInfo& StaticType(); \
    const ::engine::TypeInfo& typeInfo() const override { return StaticType(); } \
\
private:
