#include "engine/core/Reflection.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ReflectionBuilder.h"

namespace engine {

const FieldInfo* TypeInfo::findField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view method) const {
    for (const auto& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

std::vector<std::string> MissingReferences(const Component& component) {
    std::vector<std::string> names;
    for (const FieldInfo& f : component.typeInfo().fields)
        if (f.missing && f.missing(component)) names.push_back(f.name);
    return names;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

namespace {
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
}  // namespace

bool TypeRegistry::Add(const TypeInfo& type) {
    auto [it, inserted] = registry().emplace(type.name, &type);
    if (!inserted && it->second != &type) throw std::logic_error("two component types named " + type.name);
    return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, type] : registry()) out.push_back(type);
    return out;
}

bool CallMethod(Component& target, std::string_view method, const MethodArg& arg) {
    const MethodInfo* m = target.typeInfo().findMethod(method);
    if (!m) {
        spdlog::error("{} on '{}' has no method {}", target.typeInfo().name, ObjectPath(*target.gameObject()), method);
        return false;
    }
    const bool fits = (m->arg == MethodInfo::Arg::None) ||
                      (m->arg == MethodInfo::Arg::Bool && std::holds_alternative<bool>(arg)) ||
                      (m->arg == MethodInfo::Arg::Int && std::holds_alternative<int>(arg)) ||
                      (m->arg == MethodInfo::Arg::Float && std::holds_alternative<float>(arg)) ||
                      (m->arg == MethodInfo::Arg::String && std::holds_alternative<std::string>(arg));
    if (!fits) {
        spdlog::error("{}.{} called with the wrong kind of argument", target.typeInfo().name, method);
        return false;
    }
    m->call(target, arg);
    return true;
}

void LoadContext::DeferReference(std::string path, std::function<void(GameObject*)> assign) {
    pending_.push_back({std::move(path), file, objectPath, field, scope, std::move(assign)});
}

GameObject* CopyContext::map(GameObject* original) const {
    auto it = objects.find(original);
    return it == objects.end() ? original : it->second;
}

Component* CopyContext::map(Component* original) const {
    auto it = components.find(original);
    return it == components.end() ? original : it->second;
}

namespace detail {

namespace {

constexpr std::size_t kShownCharacters = 40;

// Appends the text of a value until `out` holds `limit` characters, going at most `depth` levels
// down: a value from outside may be huge or nested far deeper than the stack allows.
void appendStart(const nlohmann::json& value, std::string& out, std::size_t limit, int depth) {
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    if (value.is_string()) {
        out += nlohmann::json(value.get_ref<const std::string&>().substr(0, limit)).dump(-1, ' ', false, kReplace);
        return;
    }
    if (!value.is_structured()) {
        out += value.dump();
        return;
    }
    const bool array = value.is_array();
    out += array ? '[' : '{';
    for (auto it = value.begin(); it != value.end() && out.size() < limit; ++it) {
        if (it != value.begin()) out += ',';
        if (!array) out += nlohmann::json(it.key().substr(0, limit)).dump(-1, ' ', false, kReplace) + ':';
        if (depth > 0)
            appendStart(*it, out, limit, depth - 1);
        else
            out += "...";
    }
    out += array ? ']' : '}';
}

}  // namespace

std::string describe(const nlohmann::json& value) {
    std::string text;
    appendStart(value, text, kShownCharacters, /*depth=*/8);
    if (text.size() > kShownCharacters) text = text.substr(0, kShownCharacters - 3) + "...";
    return std::string(value.type_name()) + " " + text;
}

float jsonFloat(const nlohmann::json& value) {
    if (!value.is_number()) throw FieldError("expected a number, got " + describe(value));
    const float number = value.get<float>();
    if (!std::isfinite(number)) throw FieldError("expected a number of at most 3.4e38, got " + describe(value));
    return number;
}

void checkBounds(double value, const Bounds& bounds) {
    if (value < bounds.least) throw FieldError(fmt::format("expected at least {}, got {}", bounds.least, value));
    if (value > bounds.most) throw FieldError(fmt::format("expected at most {}, got {}", bounds.most, value));
}

std::vector<float> jsonFloats(const nlohmann::json& value, size_t minCount, size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        const std::string count = minCount == maxCount ? std::to_string(minCount)
                                                       : std::to_string(minCount) + " to " + std::to_string(maxCount);
        throw FieldError("expected a list of " + count + " numbers, got " + describe(value));
    }
    std::vector<float> out;
    for (const auto& v : value) out.push_back(jsonFloat(v));
    return out;
}

Color jsonColor(const nlohmann::json& value) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const bool hex = text.size() > 1 && text[0] == '#' && std::all_of(text.begin() + 1, text.end(), [](char c) {
                             return std::isxdigit(static_cast<unsigned char>(c));
                         });
        if (hex && (text.size() == 7 || text.size() == 9))
            return Color::FromHex(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)),
                                  text.size() == 9);
        throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + text + "\"");
    }
    const auto v = jsonFloats(value, 3, 4);
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

}  // namespace detail

}  // namespace engine
