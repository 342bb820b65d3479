#include "engine/anim/JsonAt.h"

#include <algorithm>

#include "engine/core/ContentError.h"
#include "engine/core/ReflectionBuilder.h"

namespace engine {

JsonAt::JsonAt(const nlohmann::json& value, std::string file, std::string where)
    : value_(value), file_(std::move(file)), where_(std::move(where)) {}

void JsonAt::Fail(const std::string& problem) const { throw ContentError(file_, "", where_, problem); }

void JsonAt::ExpectObject(std::initializer_list<std::string_view> allowedKeys) const {
    if (!value_.is_object()) Fail("expected an object, got " + detail::describe(value_));
    for (const auto& [key, item] : value_.items())
        if (std::find(allowedKeys.begin(), allowedKeys.end(), key) == allowedKeys.end())
            JsonAt(item, file_, where_.empty() ? key : where_ + "." + key).Fail("unknown key");
}

JsonAt JsonAt::operator[](std::string_view key) const {
    const std::string place = where_.empty() ? std::string(key) : where_ + "." + std::string(key);
    if (!value_.is_object() || !value_.contains(key)) JsonAt(value_, file_, place).Fail("missing");
    return JsonAt(value_.at(std::string(key)), file_, place);
}

std::vector<JsonAt> JsonAt::Items() const {
    if (!value_.is_array()) Fail("expected a list, got " + detail::describe(value_));
    std::vector<JsonAt> items;
    for (size_t i = 0; i < value_.size(); ++i)
        items.emplace_back(value_[i], file_, where_ + "[" + std::to_string(i) + "]");
    return items;
}

std::vector<std::pair<std::string, JsonAt>> JsonAt::Members() const {
    if (!value_.is_object()) Fail("expected an object, got " + detail::describe(value_));
    std::vector<std::pair<std::string, JsonAt>> members;
    for (const auto& [key, item] : value_.items())
        members.emplace_back(key, JsonAt(item, file_, where_.empty() ? key : where_ + "." + key));
    return members;
}

float JsonAt::Float() const {
    try {
        return detail::jsonFloat(value_);
    } catch (const FieldError& e) {
        Fail(e.what());
    }
}

bool JsonAt::Bool() const {
    if (!value_.is_boolean()) Fail("expected true or false, got " + detail::describe(value_));
    return value_.get<bool>();
}

std::string JsonAt::String() const {
    if (!value_.is_string()) Fail("expected a text, got " + detail::describe(value_));
    return value_.get<std::string>();
}

Vector3 JsonAt::Vector() const {
    try {
        const auto v = detail::jsonFloats(value_, 3, 3);
        return {v[0], v[1], v[2]};
    } catch (const FieldError& e) {
        Fail(e.what());
    }
}

MethodArg JsonAt::Arg() const {
    if (value_.is_null()) return {};
    if (value_.is_boolean()) return value_.get<bool>();
    if (value_.is_number_integer()) return static_cast<int>(value_.get<long long>());
    if (value_.is_number()) return value_.get<float>();
    if (value_.is_string()) return value_.get<std::string>();
    Fail("expected true, false, a number or a text, got " + detail::describe(value_));
}

}  // namespace engine
