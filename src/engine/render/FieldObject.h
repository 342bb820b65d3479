#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

using MemberLoader = std::pair<std::string_view, std::function<void(const nlohmann::json&)>>;

// Loads a field written as a JSON object member by member; an unknown member or
// a bad value throws FieldError naming the member.
void LoadObjectFields(const nlohmann::json& j, std::initializer_list<MemberLoader> members);

}  // namespace engine
